/*
 * Turns the parsed "BuildSettings" asset into a checked value object. FromJson takes the fields
 * one at a time through three small readers, for the game identifier, the durations and the web
 * addresses, and each reader throws an AssetError naming file and field when a value breaks its
 * rule. The first bad field ends the read, so a caller gets either a fully assigned object or an
 * exception. Unknown keys are looked for last, after the expected fields have passed.
 */
#include "core/BuildSettings.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/store/DataAssets.hpp"
#include "platform/system/WebBrowser.hpp"

namespace game {

using engine::AssetError;
using engine::DataAssets;

namespace {

constexpr const char* AssetName = "BuildSettings";
constexpr const char* AdGameIdField = "AdGameId";
constexpr const char* AdSecondsField = "AdSeconds";
constexpr const char* AdFirstReadySecondsField = "AdFirstReadySeconds";
constexpr const char* AdReadyAgainSecondsField = "AdReadyAgainSeconds";
constexpr const char* AdErrorTimeoutSecondsField = "AdErrorTimeoutSeconds";
constexpr const char* PrivacyPolicyUrlField = "PrivacyPolicyUrl";
constexpr const char* TermsOfServiceUrlField = "TermsOfServiceUrl";

// The pages are opened in the player's browser: anything but a web page is a mistake in the
// file, caught when the game starts rather than when the player presses the button.
std::string ReadWebAddress(const nlohmann::json& asset, const char* field, const std::string& file) {
    std::string url = DataAssets::readString(asset, field, file);
    if (!engine::WebBrowser::isWebAddress(url)) {
        throw AssetError(file, field, "expected an http or https web address, found \"" + url + "\"");
    }
    return url;
}

std::string ReadGameId(const nlohmann::json& asset, const std::string& file) {
    std::string id = DataAssets::readString(asset, AdGameIdField, file);
    // all_of is true for an empty string, so the length test below is what refuses "". The
    // parameter is unsigned char because isdigit is undefined for negative char values.
    const bool digits = std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    if (id.size() != 7 || !digits)
        throw AssetError(file, AdGameIdField, "expected a game identifier of 7 decimal digits, found \"" + id + "\"");
    return id;
}

// Seconds from `least` up to a day: a day is far beyond any wait a player sits through, so a
// larger value is a slip of the keyboard.
float ReadSeconds(const nlohmann::json& asset, const char* field, const std::string& file, bool zeroAllowed) {
    constexpr float kDay = 86400.0f;
    const float seconds = DataAssets::readFloat(asset, field, file);
    // With zeroAllowed, 0 passes and -1 fails; without it, 0 fails too. Exactly 86400 passes
    // either way. The error text spells out that limit, so it must change together with kDay.
    const bool tooSmall = zeroAllowed ? seconds < 0.0f : seconds <= 0.0f;
    if (tooSmall || seconds > kDay)
        throw AssetError(file, field,
                         std::string("expected seconds ") + (zeroAllowed ? "from 0" : "above 0") + " up to 86400");
    return seconds;
}

}  // namespace

std::shared_ptr<const BuildSettings> BuildSettings::Load(const engine::DataAssets& folder) {
    return folder.load<BuildSettings>(AssetName);
}

BuildSettings BuildSettings::FromJson(const nlohmann::json& asset, const std::string& file) {
    if (!asset.is_object()) throw AssetError(file, "", "expected an object of build settings");
    BuildSettings settings;
    settings._adGameId = ReadGameId(asset, file);
    // The two waits before an ad may be 0, while the countdown and the error timeout must be above
    // 0.
    settings._adSeconds = ReadSeconds(asset, AdSecondsField, file, false);
    settings._adFirstReadySeconds = ReadSeconds(asset, AdFirstReadySecondsField, file, true);
    settings._adReadyAgainSeconds = ReadSeconds(asset, AdReadyAgainSecondsField, file, true);
    settings._adErrorTimeoutSeconds = ReadSeconds(asset, AdErrorTimeoutSecondsField, file, false);
    settings._privacyPolicyUrl = ReadWebAddress(asset, PrivacyPolicyUrlField, file);
    settings._termsOfServiceUrl = ReadWebAddress(asset, TermsOfServiceUrlField, file);
    // A new setting must be both read above and listed here, with the array size raised: a field
    // that is read but not listed would be refused as unknown.
    constexpr std::array<std::string_view, 7> fields{AdGameIdField,
                                                     AdSecondsField,
                                                     AdFirstReadySecondsField,
                                                     AdReadyAgainSecondsField,
                                                     AdErrorTimeoutSecondsField,
                                                     PrivacyPolicyUrlField,
                                                     TermsOfServiceUrlField};
    DataAssets::rejectUnknownFields(asset, fields, file, "a build setting");
    return settings;
}

}  // namespace game
