#pragma once
#include <filesystem>
#include <string>

#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/store/AssetError.hpp"

namespace engine {

/// Designer data read by name from one folder: the asset "Settings" is the file Settings.json
/// in it. Each file is parsed once and kept as long as the object lives, so every value read
/// from the same object comes from the same parse. Whoever owns the run (the program, the
/// simulator's check, a test) makes one and hands it down; nothing reads an asset without one.
/// The cache is not synchronised: one owner reads at a time.
///
/// The typed readers map one field of an asset onto one C++ value and report a missing field
/// or a value of the wrong type as an AssetError naming the file and the field, so that a bad
/// asset stops the game with a clear message instead of a default that nobody chose.
class DataAssets {
public:
    explicit DataAssets(std::filesystem::path directory);
    DataAssets(const DataAssets&) = delete;
    DataAssets& operator=(const DataAssets&) = delete;
    DataAssets(DataAssets&&) = default;  // the parsed files move along, at the same address
    DataAssets& operator=(DataAssets&&) = default;

    /// Folder the assets are read from.
    const std::filesystem::path& directory() const { return directory_; }
    /// Full path of the file that holds the asset `name`.
    std::filesystem::path pathOf(const std::string& name) const;

    /// The parsed asset `name`, loaded on first use and cached. The reference stays valid while
    /// this object lives. Throws AssetError when the file is missing, unreadable or not valid
    /// JSON; a failed load is not cached, so a fixed file loads on the next call.
    const nlohmann::json& json(const std::string& name) const;
    /// The asset `name` read into a fresh value of T through `T::FromJson(json, file)`, shared
    /// by whoever the caller hands it to.
    template <class T>
    std::shared_ptr<const T> load(const std::string& name) const {
        return std::make_shared<const T>(T::FromJson(json(name), pathOf(name).string()));
    }

    /// A number as a 32-bit float; whole numbers are taken too. Throws AssetError when the
    /// field is missing, is not a number or does not fit a float.
    static float readFloat(const nlohmann::json& object, const char* field, const std::string& file);
    /// A whole number within the 32-bit range (4 and 4.0 are taken, 4.5 is not).
    static int readInt(const nlohmann::json& object, const char* field, const std::string& file);
    /// A 2D vector written as an object {"x": .., "y": ..} of two numbers.
    static glm::vec2 readVec2(const nlohmann::json& object, const char* field, const std::string& file);
    static std::string readString(const nlohmann::json& object, const char* field, const std::string& file);
    /// true or false; numbers and strings are not taken for a boolean.
    static bool readBool(const nlohmann::json& object, const char* field, const std::string& file);

    /// Refuses any key of `object` that is not one of `fields` and does not start with "_" (the
    /// designer's notes): most likely a misspelt field, which would otherwise be silently
    /// ignored. The AssetError names the key and says it is not `what` ("a balance value").
    static void rejectUnknownFields(const nlohmann::json& object, std::span<const std::string_view> fields,
                                    const std::string& file, const std::string& what);

private:
    std::filesystem::path directory_;
    // By full path; the nodes keep their address, so json() hands out lasting references. A
    // cache, not a value of the object: filling it leaves what the object reads unchanged.
    mutable std::unordered_map<std::string, nlohmann::json> loaded_;
};

}  // namespace engine
