#include "platform/overlay/Text.hpp"

#include <algorithm>
#include <cmath>

#include "platform/drawing/Fonts.hpp"
#include "platform/drawing/Painter.hpp"

namespace engine {

namespace {

constexpr std::string_view ellipsis = "\xE2\x80\xA6";

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

// The byte length of the first `count` characters of UTF-8 `text` (never splitting a character).
std::size_t prefixBytes(std::string_view text, std::size_t count) {
    std::size_t bytes = 0;
    for (std::size_t seen = 0; bytes < text.size(); ++bytes) {
        if (!isContinuationByte(text[bytes]) && seen++ == count) break;
    }
    return bytes;
}

std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !isContinuationByte(c); }));
}

}  // namespace

const Text::Fit& Text::fit(Fonts& fonts, glm::vec2 box) {
    // Compared field by field: building a key would copy the text every frame.
    const bool unchanged = fitKey_.text == text && fitKey_.fontSize == fontSize && fitKey_.minFontSize == minFontSize &&
                           fitKey_.bold == bold && fitKey_.box == box;
    if (!unchanged) {
        fitKey_.text = text;
        fitKey_.fontSize = fontSize;
        fitKey_.minFontSize = minFontSize;
        fitKey_.bold = bold;
        fitKey_.box = box;
        refit(fonts, box);
    }
    return fit_;
}

bool Text::fitsAt(Fonts& fonts, int size, glm::vec2 box) {
    int widest = 0, lines = 0;
    forEachLine(text, [&](std::string_view line) {
        widest = std::max(widest, fonts.measure(line, size, bold).x);
        ++lines;
    });
    const int height = lines == 0 ? 0 : fonts.lineHeight(size, bold) + (lines - 1) * fonts.lineSkip(size, bold);
    return static_cast<float>(widest) <= box.x && static_cast<float>(height) <= box.y;
}

void Text::refit(Fonts& fonts, glm::vec2 box) {
    const int largest = std::clamp(fontSize, Fonts::smallestSize, Fonts::largestSize);
    const int smallest = std::clamp(minFontSize, Fonts::smallestSize, largest);
    int size = largest;
    // With no smaller size allowed, a text too big is cut short below at its one size.
    if (smallest < largest && !fitsAt(fonts, size, box)) {
        // Text grows about in step with its size: start from the proportional guess, then settle.
        int widest = 1, lines = 0;
        forEachLine(text, [&](std::string_view line) {
            widest = std::max(widest, fonts.measure(line, size, bold).x);
            ++lines;
        });
        const float height =
            static_cast<float>(fonts.lineHeight(size, bold) + std::max(lines - 1, 0) * fonts.lineSkip(size, bold));
        const float ratio = std::min(box.x / static_cast<float>(widest), box.y / std::max(height, 1.0f));
        size = std::clamp(static_cast<int>(std::floor(static_cast<float>(size) * ratio)), smallest, largest - 1);
        while (size > smallest && !fitsAt(fonts, size, box)) --size;
        while (size + 1 < largest && fitsAt(fonts, size + 1, box)) ++size;
    }

    fit_ = Fit{};
    fit_.fontSize = size;
    fit_.lineHeight = fonts.lineHeight(size, bold);
    fit_.lineSkip = fonts.lineSkip(size, bold);
    forEachLine(text, [&](std::string_view line) { fit_.lines.emplace_back(line); });

    // Still too tall at the smallest size: keep the lines that fit and mark the cut on the last.
    const int roomForLines = fit_.lineSkip > 0
                                 ? 1 + std::max(0, static_cast<int>((box.y - static_cast<float>(fit_.lineHeight)) /
                                                                    static_cast<float>(fit_.lineSkip)))
                                 : 1;
    if (static_cast<int>(fit_.lines.size()) > roomForLines) {
        fit_.lines.resize(static_cast<std::size_t>(roomForLines));
        fit_.lines.back() += ellipsis;
        fit_.shortened = true;
    }
    for (std::string& line : fit_.lines) {
        if (static_cast<float>(fonts.measure(line, size, bold).x) <= box.x) continue;
        line = shortened(fonts, line, size, box.x);
        fit_.shortened = true;
    }
    int widest = 0;
    for (const std::string& line : fit_.lines) {
        fit_.lineWidths.push_back(fonts.measure(line, size, bold).x);
        widest = std::max(widest, fit_.lineWidths.back());
    }
    const int count = static_cast<int>(fit_.lines.size());
    fit_.blockSize = {widest, count == 0 ? 0 : fit_.lineHeight + (count - 1) * fit_.lineSkip};
}

std::string Text::shortened(Fonts& fonts, std::string_view line, int size, float width) const {
    // Drop an ellipsis we added ourselves before measuring again.
    if (line.ends_with(ellipsis)) line.remove_suffix(ellipsis.size());
    std::size_t low = 0, high = characterCount(line);  // the longest prefix that fits lies in [low, high]
    std::string candidate;
    while (low < high) {
        const std::size_t middle = (low + high + 1) / 2;
        candidate.assign(line.substr(0, prefixBytes(line, middle)));
        candidate += ellipsis;
        if (static_cast<float>(fonts.measure(candidate, size, bold).x) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    std::string result(line.substr(0, prefixBytes(line, low)));
    while (!result.empty() && result.back() == ' ') result.pop_back();
    result += ellipsis;
    if (static_cast<float>(fonts.measure(result, size, bold).x) > width) return {};  // not even the ellipsis fits
    return result;
}

void Text::draw(Painter& painter, const Widget::Layout& layout, Color tint) {
    if (text.empty()) return;
    const Fit& shown = fit(painter.text().fonts(), layout.size);
    const Color drawn = color * tint;
    const bool overflows = static_cast<float>(shown.blockSize.y) > layout.size.y;
    if (overflows) painter.setClip(layout.rect());

    // Offsets inside the box, in the element's own (unscaled) pixels, y up from the box's bottom.
    // Whole pixels, rounded toward the inside, so that a text that fits is never a pixel out.
    float top = std::floor(layout.size.y);
    if (verticalAlignment == VerticalAlignment::Middle)
        top = std::floor((layout.size.y + static_cast<float>(shown.blockSize.y)) * 0.5f);
    else if (verticalAlignment == VerticalAlignment::Bottom)
        top = static_cast<float>(shown.blockSize.y);

    for (std::size_t i = 0; i < shown.lines.size(); ++i) {
        const TextCache::Line* line = painter.text().line(shown.lines[i], shown.fontSize, bold);
        if (!line) continue;
        const float width = static_cast<float>(line->size.x);
        float left = 0.0f;
        if (alignment == HorizontalAlignment::Center) left = std::floor((layout.size.x - width) * 0.5f);
        if (alignment == HorizontalAlignment::Right) left = std::floor(layout.size.x - width);
        const float lineTop = top - static_cast<float>(shown.lineSkip) * static_cast<float>(i);
        const glm::vec2 bottomLeft{left, lineTop - static_cast<float>(line->size.y)};
        painter.drawText(*line, layout.toScreen(bottomLeft), layout.scale, drawn);
    }
    if (overflows) painter.setClip(std::nullopt);
}

}  // namespace engine
