#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace test {

/// The asset `name` as the game ships it (assets/NAME.json of the source tree, whatever folder a
/// test points the game's assets at), as JSON for a test to alter.
nlohmann::json shippedAsset(const std::string& name);

}  // namespace test
