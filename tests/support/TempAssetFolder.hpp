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

/// A fresh folder for a test's assets, removed again when the object goes.
class TempAssetFolder {
public:
    TempAssetFolder() {
        // A fresh name each time: a folder left by another user's run is never taken over.
        std::string pattern = (std::filesystem::temp_directory_path() / "deadrise-assets-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        path_ = pattern;
    }
    ~TempAssetFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempAssetFolder(const TempAssetFolder&) = delete;
    TempAssetFolder& operator=(const TempAssetFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// The assets of this folder as a run reads them: a fresh object, so it sees what was
    /// written so far.
    engine::DataAssets assets() const { return engine::DataAssets(path_); }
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
