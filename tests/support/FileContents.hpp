#pragma once
#include <filesystem>
#include <string>

namespace test {

/// The whole of a file's bytes; empty when it cannot be read (a test then fails on what it expected).
std::string readAll(const std::filesystem::path& path);
/// Writes `bytes` as the whole of the file, made or cut short as needed.
void writeAll(const std::filesystem::path& path, const std::string& bytes);

}  // namespace test
