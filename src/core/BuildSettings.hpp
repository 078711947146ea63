#pragma once
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game {

/// What each build of the game supplies: the ad service's game identifier and the addresses of
/// the privacy-policy and terms-of-service pages. Read by the name "BuildSettings"
/// (assets/BuildSettings.json); a missing or malformed file is an error naming it and the field.
class BuildSettings {
public:
    static std::shared_ptr<const BuildSettings> Load();
    static BuildSettings FromJson(const nlohmann::json& asset, const std::string& file);

    const std::string& AdGameId() const { return _adGameId; }
    const std::string& PrivacyPolicyUrl() const { return _privacyPolicyUrl; }
    const std::string& TermsOfServiceUrl() const { return _termsOfServiceUrl; }

private:
    std::string _adGameId;
    std::string _privacyPolicyUrl;
    std::string _termsOfServiceUrl;
};

}  // namespace game
