/*
 * Turns the house ads' JSON into a list of cards, stopping at the first problem with an
 * AssetError. Load asks the asset folder for the data by name; FromJson checks the outer object
 * first, then walks the cards in order, giving each its own CardReader, which fetches required
 * texts and parses colours. The result is returned only after the whole list has passed, so a
 * caller never holds a partly read one.
 */
#include "core/HouseAds.hpp"

#include <array>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/store/DataAssets.hpp"

namespace game {

using engine::AssetError;

namespace {

constexpr const char* AssetName = "HouseAds";
constexpr const char* CardsField = "Cards";
// The names a card may carry; a field read in FromJson has to be listed here too.
constexpr std::array<std::string_view, 7> CardFields{"Title",      "Tagline", "Body", "Footer",
                                                     "Background", "Accent",  "Ink"};

// A card's texts are drawn on a 540-pixel card: a book's worth of text is a mistake.
constexpr std::size_t kMaxTextLength = 200;

// Holds references to the card and the file name, so it must not outlive the loop pass that makes
// it.
struct CardReader {
    const nlohmann::json& card;
    std::string prefix;  // "Cards[1]."
    const std::string& file;

    std::string text(const char* field) const {
        const std::string name = prefix + field;
        const auto it = card.find(field);
        if (it == card.end()) throw AssetError(file, name, "is missing");
        if (!it->is_string()) throw AssetError(file, name, "expected a string, found " + it->dump());
        std::string value = it->get<std::string>();
        // size() counts UTF-8 bytes, so an accented letter uses two of the 200; an empty text
        // passes.
        if (value.size() > kMaxTextLength)
            throw AssetError(file, name, "is longer than " + std::to_string(kMaxTextLength) + " characters");
        return value;
    }

    engine::Color color(const char* field) const {
        const std::string value = text(field);
        // Reads the two digits at `at`, upper or lower case: "B0" gives 11 * 16 + 0 = 176.
        const auto hex = [&](std::size_t at) -> std::uint8_t {
            const std::string_view digits(value.data() + at, 2);
            std::uint8_t byte = 0;
            for (char c : digits) {
                const int nibble = c >= '0' && c <= '9'   ? c - '0'
                                   : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                   : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                          : -1;
                if (nibble < 0) throw bad(field, value);
                byte = static_cast<std::uint8_t>(byte * 16 + nibble);
            }
            return byte;
        };
        // The length has to be settled before hex() runs, as it reads at fixed offsets without
        // checking them.
        if ((value.size() != 7 && value.size() != 9) || value[0] != '#') throw bad(field, value);
        // Six digits mean opaque: "#FF8000" gives 255, 128, 0 and alpha 255.
        return engine::Color::fromBytes(hex(1), hex(3), hex(5), value.size() == 9 ? hex(7) : 255);
    }

    AssetError bad(const char* field, const std::string& value) const {
        return AssetError(file, prefix + field,
                          "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + value + "\"");
    }
};

}  // namespace

std::shared_ptr<const HouseAds> HouseAds::Load(const engine::DataAssets& folder) {
    return folder.load<HouseAds>(AssetName);
}

HouseAds HouseAds::FromJson(const nlohmann::json& asset, const std::string& file) {
    if (!asset.is_object()) throw AssetError(file, "", "expected an object with the house ads' cards");
    const auto cards = asset.find(CardsField);
    if (cards == asset.end()) throw AssetError(file, CardsField, "is missing");
    if (!cards->is_array() || cards->empty()) throw AssetError(file, CardsField, "expected a list of one card or more");
    constexpr std::array<std::string_view, 1> fields{CardsField};
    engine::DataAssets::rejectUnknownFields(asset, fields, file, "a house ads field");

    HouseAds ads;
    for (std::size_t i = 0; i < cards->size(); ++i) {
        const nlohmann::json& card = (*cards)[i];
        const std::string prefix = std::string(CardsField) + "[" + std::to_string(i) + "]";
        if (!card.is_object()) throw AssetError(file, prefix, "expected an object, a card");
        const CardReader read{card, prefix + ".", file};
        engine::DataAssets::rejectUnknownFields(card, CardFields, file, "a field of a card (in " + prefix + ")");
        // A braced list is evaluated left to right, so the first bad field in this order is the
        // one reported.
        ads._cards.push_back({read.text("Title"), read.text("Tagline"), read.text("Body"), read.text("Footer"),
                              read.color("Background"), read.color("Accent"), read.color("Ink")});
    }
    return ads;
}

}  // namespace game
