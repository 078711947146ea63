#include "core/BuildSettings.hpp"

#include <nlohmann/json.hpp>

#include "platform/DataAssets.hpp"

namespace game {

std::shared_ptr<const BuildSettings> BuildSettings::Load() {
    return engine::DataAssets::load<BuildSettings>("BuildSettings");
}

BuildSettings BuildSettings::FromJson(const nlohmann::json&, const std::string&) { return {}; }

}  // namespace game
