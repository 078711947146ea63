#pragma once
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "platform/store/DataAssets.hpp"

namespace testing_support {

/// A fresh folder that DataAssets reads from while the object lives. Afterwards the folder is
/// removed, the cache emptied and the source tree's assets folder is back in place.
class TempAssetFolder {
public:
    TempAssetFolder() {
        // A fresh name each time: a folder left by another user's run is never taken over.
        std::string pattern = (std::filesystem::temp_directory_path() / "deadrise-assets-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        path_ = pattern;
        engine::DataAssets::clearCache();
        engine::DataAssets::setDirectory(path_);
    }
    ~TempAssetFolder() {
        engine::DataAssets::clearCache();
        engine::DataAssets::setDirectory(DEADRISE_SOURCE_ASSETS);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempAssetFolder(const TempAssetFolder&) = delete;
    TempAssetFolder& operator=(const TempAssetFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// Full path of the asset `name`, as errors name it.
    std::string fileOf(const std::string& name) const { return (path_ / (name + ".json")).string(); }

    /// Writes `text` as the asset `name`.
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / (name + ".json"), std::ios::binary) << text;
    }
    void write(const std::string& name, const nlohmann::json& asset) const { write(name, asset.dump(2)); }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
