/*
 * Checks the settings a build is configured with: the ad id, the ad timings and the two page
 * addresses. One test pins the shipped values. The others write variations of validAsset() into a
 * temporary folder and load them through BuildSettings::Load, expecting either a value or an
 * AssetError that names both file and field.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "core/BuildSettings.hpp"
#include "support/ShippedAssets.hpp"
#include "support/TempAssetFolder.hpp"

using engine::AssetError;
using engine::DataAssets;
using game::BuildSettings;
using nlohmann::json;
using testing_support::TempAssetFolder;

namespace {

// The baseline has to load without error, since each faulty case changes one key of it and blames
// that key. AdFirstReadySeconds is 0 here, against 3 in the shipped asset, so the baseline also
// serves the test for an ad that is ready at once.
json validAsset() {
    return {{"_about", "a note is fine"},
            {"AdGameId", "4170823"},
            {"AdSeconds", 5},
            {"AdFirstReadySeconds", 0},
            {"AdReadyAgainSeconds", 8},
            {"AdErrorTimeoutSeconds", 10},
            {"PrivacyPolicyUrl", "https://deadrise.example/privacy"},
            {"TermsOfServiceUrl", "https://deadrise.example/terms"}};
}

// Zero is the lower edge for this delay: 0 loads, -1 is refused below. AdSeconds and
// AdErrorTimeoutSeconds differ, as 0 is an error for both.
TEST(BuildSettings, AnAdReadyAtOnceIsABuildsChoice) {
    TempAssetFolder folder;
    folder.write("BuildSettings", validAsset());
    EXPECT_EQ(BuildSettings::Load(folder.assets())->AdFirstReadySeconds(), 0.0f);
}

TEST(BuildSettings, TheShippedAssetNamesOurAdIdAndOurPages) {
    const auto settings = BuildSettings::Load(testing_support::shippedFolder());
    EXPECT_EQ(settings->AdGameId(), "4170823");
    EXPECT_EQ(settings->AdSeconds(), 5.0f);
    EXPECT_EQ(settings->AdFirstReadySeconds(), 3.0f);
    EXPECT_EQ(settings->AdReadyAgainSeconds(), 8.0f);
    EXPECT_EQ(settings->AdErrorTimeoutSeconds(), 10.0f);
    EXPECT_EQ(settings->PrivacyPolicyUrl(), "https://deadrise.example/privacy");
    EXPECT_EQ(settings->TermsOfServiceUrl(), "https://deadrise.example/terms");
}

TEST(BuildSettings, AFaultyFileIsAnErrorNamingTheFileAndTheField) {
    struct Case {
        const char* what;
        const char* key;
        json value;  // null: the field is left out
    };
    // The id "-417082" has seven characters, as many as the valid one, so a length check alone
    // would let it through. The last row adds TermsOfServiceURL while the correctly spelt
    // TermsOfServiceUrl stays in place, so the unknown key itself must be reported.
    const Case cases[] = {
        {"missing ad id", "AdGameId", nullptr},
        {"missing privacy page", "PrivacyPolicyUrl", nullptr},
        {"ad id not a string", "AdGameId", 42},
        {"ad id of 6 digits", "AdGameId", "417082"},
        {"ad id of letters", "AdGameId", "deadrise-house-ads"},
        {"ad id with a sign", "AdGameId", "-417082"},
        {"missing countdown", "AdSeconds", nullptr},
        {"a countdown of nothing", "AdSeconds", 0},
        {"a countdown as text", "AdSeconds", "5"},
        {"ready before the start", "AdFirstReadySeconds", -1},
        {"ready again after a year", "AdReadyAgainSeconds", 3.2e7},
        {"no time-out", "AdErrorTimeoutSeconds", 0},
        {"missing time-out", "AdErrorTimeoutSeconds", nullptr},
        {"a file instead of a page", "PrivacyPolicyUrl", "file:///etc/passwd"},
        {"no address at all", "TermsOfServiceUrl", ""},
        {"a misspelt field", "TermsOfServiceURL", "https://deadrise.example/terms"},
    };
    for (const Case& c : cases) {
        TempAssetFolder folder;
        // Each case gets its own folder and a new copy of the baseline, so no change carries over
        // into the next one.
        json asset = validAsset();
        if (c.value.is_null())
            asset.erase(c.key);
        else
            asset[c.key] = c.value;
        folder.write("BuildSettings", asset);
        try {
            BuildSettings::Load(folder.assets());
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const AssetError& error) {
            EXPECT_EQ(error.file(), folder.fileOf("BuildSettings")) << c.what;
            EXPECT_EQ(error.field(), c.key) << c.what;
            // The key must also appear in the text of the exception, so that a log line alone
            // shows which field to correct.
            EXPECT_NE(std::string(error.what()).find(c.key), std::string::npos) << error.what();
        }
    }
}

}  // namespace
