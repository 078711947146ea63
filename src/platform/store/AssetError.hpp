#pragma once
#include <stdexcept>
#include <string>

namespace engine {

/// A data asset that cannot be used: its file is missing or unreadable, it is not valid JSON,
/// or one of its fields is missing or holds a value of the wrong type. The message names the
/// file by its full path and, where it applies, the field, so a designer can fix it at once.
class AssetError : public std::runtime_error {
public:
    /// `field` is empty when the fault is in the file as a whole.
    AssetError(std::string file, std::string field, const std::string& problem);

    /// Full path of the asset file.
    const std::string& file() const { return file_; }
    /// The field at fault ("ZombieSpawnDisplaycement.y" for a member of an object), or empty.
    const std::string& field() const { return field_; }

private:
    std::string file_;
    std::string field_;
};

}  // namespace engine
