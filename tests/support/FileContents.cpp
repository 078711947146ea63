/*
 * Moves whole files into and out of strings in binary mode, so that no line ending is converted.
 */
#include "support/FileContents.hpp"

#include <fstream>
#include <iterator>

namespace test {

std::string readAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void writeAll(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace test
