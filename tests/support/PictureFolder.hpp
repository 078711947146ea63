#pragma once
#include <filesystem>
#include <string>

namespace test {

/// The folder `name` under test-pictures/ of the build folder, made when missing: where tests
/// leave pictures and sounds for a person to look at or listen to. It lies in the tree of whoever
/// runs the tests, so two users' runs never meet in a shared folder such as /tmp.
inline std::filesystem::path pictureFolder(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(DEADRISE_BUILD_DIR) / "test-pictures" / name;
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace test
