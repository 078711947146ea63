/*
 * Keeps the window's placement as a small JSON file and reads it back. Reading checks the file
 * itself, then its text, then its fields; the first check that fails throws a Refusal, which read
 * turns into one warning and no placement. Writing builds the text, passes it to the atomic writer
 * and reports a runtime error as false.
 */
#include "app/WindowFile.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/base/Log.hpp"
#include "platform/store/JsonDocument.hpp"
#include "platform/system/AtomicFileWriter.hpp"

namespace game {
namespace {

using nlohmann::json;

constexpr const char* kFileName = "window.json";
// Ours is some 70 bytes; a larger file is not ours and is not read into memory whole.
constexpr std::streamsize kLargestFile = 4096;

struct Refusal {
    std::string why;
};

// Both bounds are inclusive: with lowest 1, a width of 1 or 1000000 passes and 0 is refused. A
// number written as 540.0 is held as floating point, so it is refused too.
int wholeNumber(const json& document, const char* field, int lowest) {
    const auto it = document.find(field);
    if (it == document.end()) throw Refusal{std::string("\"") + field + "\" is missing"};
    if (!it->is_number_integer()) throw Refusal{std::string("\"") + field + "\" is not a whole number"};
    const std::string outOfRange = std::string("\"") + field + "\" is out of range";
    // The library reads 960 as unsigned, and one beyond the signed range would wrap.
    if (it->is_number_unsigned() &&
        it->get<std::uint64_t>() > static_cast<std::uint64_t>(WindowFile::largestCoordinate))
        throw Refusal{outOfRange};
    const auto value = it->get<std::int64_t>();
    if (value < lowest || value > WindowFile::largestCoordinate) throw Refusal{outOfRange};
    return static_cast<int>(value);
}

bool flag(const json& document, const char* field) {
    const auto it = document.find(field);
    if (it == document.end()) throw Refusal{std::string("\"") + field + "\" is missing"};
    if (!it->is_boolean()) throw Refusal{std::string("\"") + field + "\" is not true or false"};
    return it->get<bool>();
}

engine::WindowPlacement placementIn(const std::string& text) {
    engine::JsonDocument::Result parsed = engine::JsonDocument::parse(text);
    const json* document = std::get_if<json>(&parsed);
    if (!document) throw Refusal{"it is not JSON this game wrote"};
    if (!document->is_object()) throw Refusal{"it is not a JSON object"};
    engine::WindowPlacement placement;
    // A position may be negative, as on a display left of or above the main one; a size may not.
    placement.position = {wholeNumber(*document, "x", -WindowFile::largestCoordinate),
                          wholeNumber(*document, "y", -WindowFile::largestCoordinate)};
    placement.size = {wholeNumber(*document, "width", 1), wholeNumber(*document, "height", 1)};
    placement.fullscreen = flag(*document, "fullscreen");
    return placement;
}

}  // namespace

std::filesystem::path WindowFile::in(const std::filesystem::path& folder) { return folder / kFileName; }

std::optional<engine::WindowPlacement> WindowFile::read(const std::filesystem::path& file) {
    std::error_code error;
    // When the check itself fails it also yields false, so that case returns nothing without a
    // warning, like a missing file.
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    try {
        // A folder, a pipe or a device in its place would fail or block the start: only a file is read.
        if (!std::filesystem::is_regular_file(file, error)) throw Refusal{"it is not a plain file"};
        std::ifstream in(file, std::ios::binary);
        if (!in) throw Refusal{"it cannot be read"};
        // One byte past the limit is asked for, so that an oversized file shows itself: 4096 bytes
        // pass, 4097 are refused.
        std::string text(static_cast<std::size_t>(kLargestFile) + 1, '\0');
        in.read(text.data(), kLargestFile + 1);
        // A file shorter than the buffer ends the read with the end and fail flags set, which is
        // the normal case, so only the bad flag counts as an error.
        if (in.bad()) throw Refusal{"it cannot be read"};
        if (in.gcount() > kLargestFile) throw Refusal{"it is far too large"};
        // Cuts off the unused zero bytes of the buffer, which would otherwise reach the parser as
        // part of the text.
        text.resize(static_cast<std::size_t>(in.gcount()));
        return placementIn(text);
    } catch (const Refusal& refusal) {
        engine::Log::warning("{} is ignored: {}; the window opens centred", file.string(), refusal.why);
        return std::nullopt;
    }
}

std::string WindowFile::text(const engine::WindowPlacement& placement) {
    // The keys must match those placementIn looks up, or the next read refuses the file.
    const json document{{"x", placement.position.x},
                        {"y", placement.position.y},
                        {"width", placement.size.x},
                        {"height", placement.size.y},
                        {"fullscreen", placement.fullscreen}};
    return document.dump() + "\n";
}

bool WindowFile::write(const std::filesystem::path& file, const engine::WindowPlacement& placement) {
    try {
        engine::AtomicFileWriter::write(file, text(placement));
        return true;
    } catch (const std::runtime_error& error) {
        engine::Log::warning("the window's place is not remembered: {}", error.what());
        return false;
    }
}

}  // namespace game
