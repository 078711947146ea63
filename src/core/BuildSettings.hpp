#pragma once
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class DataAssets;
}

namespace game {

/// What each build of the game supplies: the ad service's game identifier and timings, and the
/// addresses of the privacy-policy and terms-of-service pages. Read by the name "BuildSettings"
/// (assets/BuildSettings.json); a missing or malformed file is an error naming it and the field.
class BuildSettings {
public:
    static std::shared_ptr<const BuildSettings> Load(const engine::DataAssets& folder);
    static BuildSettings FromJson(const nlohmann::json& asset, const std::string& file);

    /// The game's identifier at the ad service: seven decimal digits.
    const std::string& AdGameId() const { return _adGameId; }
    /// Seconds of a house ad's countdown: SKIP before, CLOSE after.
    float AdSeconds() const { return _adSeconds; }
    /// Seconds from the start of the game to the first ready ad.
    float AdFirstReadySeconds() const { return _adFirstReadySeconds; }
    /// Seconds from the end of an ad to the next ready one.
    float AdReadyAgainSeconds() const { return _adReadyAgainSeconds; }
    /// Seconds an ad that has reported an error may go on without finishing before the game
    /// gives it up as failed.
    float AdErrorTimeoutSeconds() const { return _adErrorTimeoutSeconds; }
    const std::string& PrivacyPolicyUrl() const { return _privacyPolicyUrl; }
    const std::string& TermsOfServiceUrl() const { return _termsOfServiceUrl; }

private:
    std::string _adGameId;
    float _adSeconds = 5.0f;
    float _adFirstReadySeconds = 3.0f;
    float _adReadyAgainSeconds = 8.0f;
    float _adErrorTimeoutSeconds = 10.0f;
    std::string _privacyPolicyUrl;
    std::string _termsOfServiceUrl;
};

}  // namespace game
