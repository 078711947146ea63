#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

/// Writes whole files: whoever reads the file, and whatever happens during the write, sees
/// either the old file or the complete new one, never half of it.
class AtomicFileWriter {
public:
    /// Makes `path` hold exactly `contents`. They are written to a fresh temporary file in the
    /// same folder ("<name>.partial-XXXXXX"), flushed to disk and then renamed over `path`.
    /// On failure the temporary file is removed, `path` is left as it was, and
    /// std::runtime_error says which file could not be written and why.
    static void write(const std::filesystem::path& path, std::string_view contents);
};

}  // namespace engine
