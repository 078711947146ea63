/*
 * Reads and parses the file anew on each call; a missing or malformed one throws.
 */
#include "support/ShippedAsset.hpp"

#include <filesystem>
#include <fstream>

namespace test {

nlohmann::json shippedAsset(const std::string& name) {
    return nlohmann::json::parse(std::ifstream(std::filesystem::path(DEADRISE_SOURCE_ASSETS) / (name + ".json")));
}

}  // namespace test
