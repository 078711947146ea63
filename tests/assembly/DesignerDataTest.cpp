// The designer's data reaches the whole scene through the one copy the program read at start.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/AdManager.hpp"
#include "core/GameAssets.hpp"
#include "core/IZombie.hpp"
#include "floors/Lane.hpp"
#include "floors/LaneGenerator.hpp"
#include "platform/base/Log.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/TempAssetFolder.hpp"
#include "support/UiFlowFixture.hpp"

namespace {

nlohmann::json shippedAsset(const std::string& name) {
    return nlohmann::json::parse(std::ifstream(std::string(DEADRISE_SOURCE_ASSETS) + "/" + name + ".json"));
}

class DesignerDataTest : public test::UiFlowFixture {
protected:
    // The designer's changes, read from a folder of their own that is gone again before the game
    // starts: the scene plays on what the program read and handed down.
    void ReadTheDesignersData() {
        testing_support::TempAssetFolder folder;
        nlohmann::json balance = shippedAsset("Settings");
        balance["LaneSpacing"] = 3.0;
        balance["NumberOfStartingLanes"] = 2;
        balance["UpgradeCost"] = 1234;
        balance["BossAccessTimer"] = 200;
        balance["ZombieSpeed"] = 0.7;
        nlohmann::json bonuses = shippedAsset("Bonuses");
        bonuses["DoubleDamage"] = 100;
        nlohmann::json build = shippedAsset("BuildSettings");
        build["AdGameId"] = "7654321";
        build["PrivacyPolicyUrl"] = "https://designer.example/privacy";
        folder.write("Settings", balance);
        folder.write("Bonuses", bonuses);
        folder.write("BuildSettings", build);
        folder.write("HouseAds", shippedAsset("HouseAds"));
        assets = game::GameAssets::Load(folder.assets());
    }

    std::string TextOf(const std::string& name, const std::string& inside = {}) const {
        const auto* text = Object(name, inside).getComponent<engine::Text>();
        return text ? text->text : std::string();
    }
};

}  // namespace

TEST_F(DesignerDataTest, EveryPartOfTheScenePlaysOnTheDataTheProgramReadAtStart) {
    ReadTheDesignersData();
    Open();

    // The building and its floors: the spacing, the starting floors and the upgrade price.
    const game::LaneGenerator& building = *game::LaneGenerator::Instance(*scene);
    ASSERT_EQ(building.Lanes().size(), 2u);
    EXPECT_FLOAT_EQ(building.LockedLane()->position().y, 6.0f);
    EXPECT_FLOAT_EQ(Floor(1).object().position().y, 3.0f);
    EXPECT_FLOAT_EQ(Floor(0).UpgradeCost(), 1234.0f);
    // The zombies walk at the designer's pace.
    ASSERT_FALSE(Floor(0).Zombies().empty());
    for (const game::IZombie* zombie : Floor(0).Zombies()) EXPECT_FLOAT_EQ(zombie->MoveSpeed(), 0.7f);
    // The HUD: the first countdown is half of the designer's, counted from the welcome picture.
    EXPECT_EQ(TextOf("EscapeTimer"), "01:39");
    // The bonuses: the video offer of double damage gives three grants of 100 s.
    TapWidget("Icon", "DoubleDamage");
    ASSERT_TRUE(Shown("DoubleDamagePopUp"));
    const auto* note = Object("WatchAd", "DoubleDamagePopUp").findDescendant("Note")->getComponent<engine::Text>();
    EXPECT_EQ(note->text, "05:00");
    TapWidget("Close", "DoubleDamagePopUp");
    // The build settings: the ads' game and the settings popup's web page.
    EXPECT_EQ(game::AdManager::Instance(*scene)->GameID, "7654321");
    TapWidget("SettingsButton");
    TapWidget("PrivacyPolicy");
    EXPECT_TRUE(logged.contains(engine::Log::Level::Info, "https://designer.example/privacy"));
}
