// The save import on any bytes: it accepts or refuses, and never crashes, overflows or leaks.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "commands/SavedGameImport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)game::SavedGameImport::fromJson(text);
    return 0;
}
