/*
 * Checks how the advertising cards are loaded from the HouseAds asset: the shipped file must hold
 * presentable cards, colours must be read byte for byte, and a faulty file must raise an
 * AssetError that points at the fault. Except for the shipped file, each test writes its own JSON
 * into a temporary folder and loads it from there.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "core/HouseAds.hpp"
#include "platform/store/DataAssets.hpp"
#include "support/ShippedAssets.hpp"
#include "support/TempAssetFolder.hpp"

using engine::AssetError;
using engine::Color;
using game::HouseAds;
using nlohmann::json;
using testing_support::TempAssetFolder;

namespace {

// A card that loads without error, so a test that spoils one field knows which field the error
// must name. Ink alone carries an alpha byte.
json card(const std::string& title) {
    return {{"Title", title},       {"Tagline", "Hold the building."}, {"Body", "A cop on every floor."},
            {"Footer", "Survive."}, {"Background", "#141828"},         {"Accent", "#D63C34"},
            {"Ink", "#F0EAD880"}};
}

TEST(HouseAds, TheShippedCardsPromoteTheGameInTheirOwnColours) {
    const auto ads = HouseAds::Load(testing_support::shippedFolder());
    // An assertion and not an expectation, because front() on an empty list would be undefined.
    ASSERT_GE(ads->Cards().size(), 2u);
    EXPECT_EQ(ads->Cards().front().title, "DEADRISE");
    for (const auto& shown : ads->Cards()) {
        EXPECT_FALSE(shown.tagline.empty() || shown.body.empty() || shown.footer.empty()) << shown.title;
        EXPECT_FALSE(shown.accent.isNear(shown.background)) << shown.title << ": the title must stand out";
    }
}

TEST(HouseAds, ColoursAreReadAsBytesWithAnOptionalAlpha) {
    TempAssetFolder folder;
    folder.write("HouseAds", json{{"Cards", {card("ONE")}}});
    const auto ads = HouseAds::Load(folder.assets());
    const engine::HouseAdCard& read = ads->Cards().at(0);
    // Six digits leave the alpha to its default, while the eight of Ink end in 80, an alpha of 128
    // out of 255.
    EXPECT_TRUE(read.background.isNear(Color::fromBytes(0x14, 0x18, 0x28)));
    EXPECT_TRUE(read.ink.isNear(Color::fromBytes(0xF0, 0xEA, 0xD8, 0x80)));
    EXPECT_EQ(read.body, "A cop on every floor.");
}

TEST(HouseAds, AFaultyFileIsAnErrorNamingTheFileAndTheField) {
    struct Case {
        const char* what;
        json asset;
        const char* field;
    };
    // Spoils the second card and keeps the first one good, so the error must give the index 1 and
    // not just the first card. A null value removes the key instead of storing a null.
    auto withSecond = [](const char* key, json value) {
        json second = card("TWO");
        if (value.is_null())
            second.erase(key);
        else
            second[key] = value;
        return json{{"Cards", {card("ONE"), second}}};
    };
    const Case cases[] = {
        {"no cards", json::object(), "Cards"},
        {"an empty list", json{{"Cards", json::array()}}, "Cards"},
        {"a card that is a string", json{{"Cards", {"DEADRISE"}}}, "Cards[0]"},
        {"a missing title", withSecond("Title", nullptr), "Cards[1].Title"},
        {"a number for a text", withSecond("Body", 5), "Cards[1].Body"},
        {"a colour by name", withSecond("Accent", "red"), "Cards[1].Accent"},
        {"a short colour", withSecond("Ink", "#FFF"), "Cards[1].Ink"},
        {"a colour that is not hex", withSecond("Background", "#GG0000"), "Cards[1].Background"},
        {"a text far too long", withSecond("Footer", std::string(500, 'x')), "Cards[1].Footer"},
        {"a misspelt field", withSecond("Colour", "#FFFFFF"), "Colour"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so no file of the case before can be loaded by mistake.
        TempAssetFolder folder;
        folder.write("HouseAds", c.asset);
        try {
            HouseAds::Load(folder.assets());
            // Reached only when the faulty file was accepted. It records the failure without
            // ending the loop, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const AssetError& error) {
            EXPECT_EQ(error.file(), folder.fileOf("HouseAds")) << c.what;
            // The path leads to the exact field, as in Cards[1].Title, but a key the format does
            // not know is reported by its bare name, Colour.
            EXPECT_EQ(error.field(), c.field) << c.what << ": " << error.what();
        }
    }
}

}  // namespace
