#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "core/BuildSettings.hpp"
#include "platform/store/DataAssets.hpp"
#include "support/TempAssetFolder.hpp"

using engine::AssetError;
using engine::DataAssets;
using game::BuildSettings;
using nlohmann::json;
using testing_support::TempAssetFolder;

namespace {

TEST(BuildSettings, TheShippedAssetNamesOurAdIdAndOurPages) {
    const auto settings = BuildSettings::Load();
    EXPECT_EQ(settings->AdGameId(), "deadrise-house-ads");
    EXPECT_EQ(settings->PrivacyPolicyUrl(), "https://deadrise.example/privacy");
    EXPECT_EQ(settings->TermsOfServiceUrl(), "https://deadrise.example/terms");
}

TEST(BuildSettings, AFaultyFileIsAnErrorNamingTheFileAndTheField) {
    struct Case {
        const char* what;
        const char* key;
        json value;  // null: the field is left out
    };
    const Case cases[] = {
        {"missing ad id", "AdGameId", nullptr},
        {"missing privacy page", "PrivacyPolicyUrl", nullptr},
        {"ad id not a string", "AdGameId", 42},
        {"a file instead of a page", "PrivacyPolicyUrl", "file:///etc/passwd"},
        {"no address at all", "TermsOfServiceUrl", ""},
        {"a misspelt field", "TermsOfServiceURL", "https://deadrise.example/terms"},
    };
    for (const Case& c : cases) {
        TempAssetFolder folder;
        json asset = {{"_about", "a note is fine"},
                 {"AdGameId", "deadrise-house-ads"},
                 {"PrivacyPolicyUrl", "https://deadrise.example/privacy"},
                 {"TermsOfServiceUrl", "https://deadrise.example/terms"}};
        if (c.value.is_null()) asset.erase(c.key);
        else asset[c.key] = c.value;
        folder.write("BuildSettings", asset);
        try {
            BuildSettings::Load();
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const AssetError& error) {
            EXPECT_EQ(error.file(), folder.fileOf("BuildSettings")) << c.what;
            EXPECT_EQ(error.field(), c.key) << c.what;
            EXPECT_NE(std::string(error.what()).find(c.key), std::string::npos) << error.what();
        }
    }
}

}  // namespace
