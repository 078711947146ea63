#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

/// Reads a whole file that a user names (a script, a saved game to import) without trusting it:
/// a folder is said to be one, and no more than a limit is read, so /dev/zero or a huge file
/// never fills the memory. Pipes work (a script from `<(...)`): they are read until their end
/// or the limit.
class TextFile {
public:
    enum class Fault { None, Folder, TooLarge, Unreadable };
    struct Contents {
        std::string text;
        Fault fault = Fault::None;
        /// What the system said of a file that cannot be read ("Permission denied").
        std::string reason;
        explicit operator bool() const { return fault == Fault::None; }
    };

    /// The bytes of the file at `path`, if it holds no more than `maxBytes`.
    static Contents read(const std::filesystem::path& path, std::size_t maxBytes);
    /// "4 MB", "64 KB", "100 bytes": a limit as a message gives it.
    static std::string sizeText(std::size_t bytes);
};

}  // namespace engine
