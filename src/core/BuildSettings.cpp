#include "core/BuildSettings.hpp"

#include <array>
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

}  // namespace

std::shared_ptr<const BuildSettings> BuildSettings::Load() { return DataAssets::load<BuildSettings>(AssetName); }

BuildSettings BuildSettings::FromJson(const nlohmann::json& asset, const std::string& file) {
    if (!asset.is_object()) throw AssetError(file, "", "expected an object of build settings");
    BuildSettings settings;
    settings._adGameId = DataAssets::readString(asset, AdGameIdField, file);
    settings._privacyPolicyUrl = ReadWebAddress(asset, PrivacyPolicyUrlField, file);
    settings._termsOfServiceUrl = ReadWebAddress(asset, TermsOfServiceUrlField, file);
    constexpr std::array<std::string_view, 3> fields{AdGameIdField, PrivacyPolicyUrlField, TermsOfServiceUrlField};
    DataAssets::rejectUnknownFields(asset, fields, file, "a build setting");
    return settings;
}

}  // namespace game
