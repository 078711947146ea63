/*
 * Turns designer JSON files into C++ values, failing with an AssetError that names the file and,
 * where known, the field. An asset name becomes a path, and the first request for it parses the
 * file and caches the document under that path; later requests return the cached one. The static
 * readers work on an object already in hand: they look the field up, check its JSON type and
 * range, then convert it. They open nothing, and their `file` argument serves only the error
 * message.
 */
#include "platform/store/DataAssets.hpp"

#include "platform/store/JsonDocument.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <utility>

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

json parseFile(const fs::path& path) {
    const std::string file = path.string();
    std::error_code error;
    if (!fs::exists(path, error)) throw AssetError(file, "", "the file is missing");
    // Tested before opening, because a stream can open a folder on some systems and fail only when
    // it is read.
    if (fs::is_directory(path, error)) throw AssetError(file, "", "cannot be read: it is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AssetError(file, "", std::string("cannot be read: ") + std::strerror(errno));
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw AssetError(file, "", "cannot be read");
    JsonDocument::Result parsed = JsonDocument::parse(text);
    if (auto* document = std::get_if<json>(&parsed)) return std::move(*document);
    const auto& failure = std::get<JsonDocument::Failure>(parsed);
    if (failure.kind == JsonDocument::Failure::Kind::Syntax)
        throw AssetError(file, "", "is not valid JSON: " + failure.detail);
    // Same wording as in asFloat, so 1e999, which overflows a double while parsing, reads like
    // 1e39, which overflows only a float.
    if (failure.kind == JsonDocument::Failure::Kind::NumberOutOfRange)
        throw AssetError(file, failure.key, "does not fit a 32-bit float, found " + failure.detail);
    // Left here are excess depth and duplicate keys. For {"p":{"x":1,"x":2}} the field is "p" and
    // the problem is: appears twice ("x").
    throw AssetError(file, failure.key, failure.problem());
}

// Numbers are quoted by value, everything else by type alone, so a large object cannot flood the
// message.
std::string found(const json& value) {
    if (value.is_number()) return "found " + value.dump();
    return std::string("found ") + (value.is_object() || value.is_array() ? "an " : "a ") + value.type_name();
}

// `field` names the member in messages ("ZombieSpawnDisplaycement.x"); `key` finds it.
const json& member(const json& object, const char* key, const std::string& field, const std::string& file) {
    // find() on a non-object just returns end(), which would wrongly report the field as missing.
    if (!object.is_object()) throw AssetError(file, field, "cannot be read: the enclosing value is not an object");
    const auto it = object.find(key);
    if (it == object.end()) throw AssetError(file, field, "is missing");
    return *it;
}

const json& member(const json& object, const char* field, const std::string& file) {
    return member(object, field, field, file);
}

float asFloat(const json& value, const std::string& field, const std::string& file) {
    if (!value.is_number()) throw AssetError(file, field, "expected a number, " + found(value));
    const double number = value.get<double>();
    // Compared as a double before narrowing, since casting an out-of-range value to float is
    // undefined. Tiny values pass and may round to 0.
    if (std::abs(number) > std::numeric_limits<float>::max()) {
        throw AssetError(file, field, "does not fit a 32-bit float, " + found(value));
    }
    return static_cast<float>(number);
}

int asInt(const json& value, const std::string& field, const std::string& file) {
    const auto fits = [](auto number) { return std::in_range<int>(number); };
    // Must come before the signed test, which is also true for unsigned values:
    // 18446744073709551615 read as int64 would become -1 and seem to fit.
    if (value.is_number_unsigned()) {
        if (fits(value.get<std::uint64_t>())) return static_cast<int>(value.get<std::uint64_t>());
        throw AssetError(file, field, "does not fit a 32-bit integer, " + found(value));
    }
    if (value.is_number_integer()) {
        if (fits(value.get<std::int64_t>())) return static_cast<int>(value.get<std::int64_t>());
        throw AssetError(file, field, "does not fit a 32-bit integer, " + found(value));
    }
    if (!value.is_number()) throw AssetError(file, field, "expected a whole number, " + found(value));
    const double number = value.get<double>();
    if (number != std::trunc(number)) throw AssetError(file, field, "expected a whole number, " + found(value));
    // Both int limits are exact as doubles, so 2147483647.0 passes and 2147483648.0 is refused
    // before the cast, which would be undefined for it.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        throw AssetError(file, field, "does not fit a 32-bit integer, " + found(value));
    }
    return static_cast<int>(number);
}

}  // namespace

// Touches no file: a wrong folder shows up only when the first asset is requested.
DataAssets::DataAssets(fs::path directory) : directory_(std::move(directory)) {}

fs::path DataAssets::pathOf(const std::string& name) const { return directory_ / (name + ".json"); }

const json& DataAssets::json(const std::string& name) const {
    const fs::path path = pathOf(name);
    const auto cached = loaded_.find(path.string());
    if (cached != loaded_.end()) return cached->second;
    // parseFile runs before emplace is entered, so when it throws the cache gains no entry.
    return loaded_.emplace(path.string(), parseFile(path)).first->second;
}

float DataAssets::readFloat(const nlohmann::json& object, const char* field, const std::string& file) {
    return asFloat(member(object, field, file), field, file);
}

int DataAssets::readInt(const nlohmann::json& object, const char* field, const std::string& file) {
    return asInt(member(object, field, file), field, file);
}

glm::vec2 DataAssets::readVec2(const nlohmann::json& object, const char* field, const std::string& file) {
    const nlohmann::json& vector = member(object, field, file);
    if (!vector.is_object()) {
        throw AssetError(file, field, "expected an object {\"x\": .., \"y\": ..}, " + found(vector));
    }
    // Dotted names are for messages only; the lookup below uses plain "x" and "y".
    const std::string x = std::string(field) + ".x";
    const std::string y = std::string(field) + ".y";
    // Braces evaluate left to right, so when both members are bad, x is the one reported.
    return {asFloat(member(vector, "x", x, file), x, file), asFloat(member(vector, "y", y, file), y, file)};
}

std::string DataAssets::readString(const nlohmann::json& object, const char* field, const std::string& file) {
    const nlohmann::json& value = member(object, field, file);
    if (!value.is_string()) throw AssetError(file, field, "expected a string, " + found(value));
    return value.get<std::string>();
}

bool DataAssets::readBool(const nlohmann::json& object, const char* field, const std::string& file) {
    const nlohmann::json& value = member(object, field, file);
    if (!value.is_boolean()) throw AssetError(file, field, "expected true or false, " + found(value));
    return value.get<bool>();
}

void DataAssets::rejectUnknownFields(const nlohmann::json& object, std::span<const std::string_view> fields,
                                     const std::string& file, const std::string& what) {
    // Looks at the top-level keys only; nested objects need their own call. The first unknown key
    // ends the check, so further ones surface one at a time.
    for (const auto& [key, value] : object.items()) {
        if (key.starts_with('_')) continue;
        if (std::find(fields.begin(), fields.end(), key) == fields.end())
            throw AssetError(file, key, "is not " + what + " (a misspelt field?)");
    }
}

}  // namespace engine
