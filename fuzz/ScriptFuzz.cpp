// The input-script reader on any text: it reads the script or names the line it cannot read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/input/InputScript.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)engine::InputScript::parse(text, "fuzz.txt");
    return 0;
}
