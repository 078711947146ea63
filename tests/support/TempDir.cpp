/*
 * Makes a uniquely named temporary folder and removes it with its contents on destruction,
 * ignoring errors.
 */
#include "support/TempDir.hpp"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "deadrise-test-XXXXXX").string();
    // mkdtemp replaces the Xs in place, so `pattern` then holds the real path.
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace test
