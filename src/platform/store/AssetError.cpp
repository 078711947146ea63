/*
 * Builds the one-line message of an asset failure, leaving out the field part when the field is
 * empty.
 */
#include "platform/store/AssetError.hpp"

#include <utility>

namespace engine {

namespace {

std::string describe(const std::string& file, const std::string& field, const std::string& problem) {
    if (field.empty()) return "data asset " + file + ": " + problem;
    return "data asset " + file + ", field \"" + field + "\": " + problem;
}

}  // namespace

// The base class is initialised first, so describe reads both strings before they are moved from.
AssetError::AssetError(std::string file, std::string field, const std::string& problem)
    : std::runtime_error(describe(file, field, problem)), file_(std::move(file)), field_(std::move(field)) {}

}  // namespace engine
