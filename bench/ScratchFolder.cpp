/*
 * Creates a uniquely named temporary folder on construction and deletes it with its contents on
 * destruction, ignoring a deletion error.
 */
#include "ScratchFolder.hpp"

#include <cstdlib>
#include <string>

namespace bench {

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "deadrise-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace bench
