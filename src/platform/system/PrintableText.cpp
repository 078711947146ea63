#include "platform/system/PrintableText.hpp"

#include <spdlog/fmt/fmt.h>

namespace engine {
namespace {

/// The length of the UTF-8 sequence of a printable character at the start of `text`, or 0 when
/// it starts with a byte to escape: a control byte, DEL, a C1 control (U+0080 to U+009F, which
/// some terminals obey), or a byte that does not begin a well-formed sequence.
std::size_t printableSequence(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return lead >= 0x20 && lead != 0x7f ? 1 : 0;
    std::size_t length = 0;
    char32_t code = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3f);
    }
    const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool wellFormed = code >= shortest[length] && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
    return wellFormed && code >= 0xa0 ? length : 0;
}

}  // namespace

std::string PrintableText::of(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        if (text.front() == '\\') {
            shown += "\\\\";
            text.remove_prefix(1);
        } else if (const std::size_t length = printableSequence(text); length > 0) {
            shown.append(text.substr(0, length));
            text.remove_prefix(length);
        } else {
            shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
        }
    }
    return shown;
}

std::string PrintableText::clipped(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return of(text);
    return of(text.substr(0, maxBytes)) + "...";
}

}  // namespace engine
