// The popup of a start that found its saved game damaged, in the real scene: shown once the
// welcome picture has gone, offering the newest whole backup when there is one.
#include <gtest/gtest.h>

#include "platform/overlay/Text.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/DrawingFixture.hpp"
#include "support/UiFlowFixture.hpp"
#include "ui/RestoreOffer.hpp"

namespace {

// Hands the opening game a damaged save whose restore action only sets a flag, so a test can tell
// whether the player's choice set it off.
class RestoreOfferTest : public test::UiFlowFixture {
protected:
    // Only the address is handed over, so a test can still change the damaged save, or withdraw
    // it, until it calls Open.
    RestoreOfferTest() { damagedSave = &damaged; }

    std::string TextOf(const std::string& name) const {
        return Object(name, "RestoreOfferPopUp").getComponent<engine::Text>()->text;
    }

    // Whole, and not shrunk past reading.
    void ExpectFits(const std::string& name) const {
        engine::SceneObject& object = Object(name, "RestoreOfferPopUp");
        auto& text = *object.getComponent<engine::Text>();
        const auto fit = text.fit(drawing_test::sharedFonts(), engine::Widget::layoutOf(object).rect().size());
        EXPECT_FALSE(fit.shortened) << name << " \"" << text.text << "\" is cut short";
        EXPECT_GE(fit.fontSize, 14) << name << " shrinks to be unreadable";
    }

    bool restored = false;
    // Extreme values make the texts as long as they may get: a long folder, money near the largest
    // float and the largest 32-bit level.
    game::DamagedSave damaged{
        "/home/a-player-with-a-long-name/.local/share/Deadrise/deadrise/"
        "savegame.db.unreadable-20261224-235120-1",
        game::DamagedSave::Backup{"2026-12-24 22:51:20 UTC", {2, 3.4e38f, 2147483647, 1000}, "b.db"},
        [this] { restored = true; }};
};

TEST_F(RestoreOfferTest, SaysWhereTheDamagedSaveWasKeptAndOffersTheNewestBackup) {
    Open();
    ASSERT_TRUE(Shown("RestoreOfferPopUp"));
    EXPECT_EQ(TextOf("Message"),
              "Your saved game was damaged.\nIt was kept as\nsavegame.db.unreadable-20261224-235120-1\n"
              "in /home/a-player-with-a-long-name/\n.local/share/Deadrise/deadrise");
    // 3.4e38 divided by 1e33, the unit written as Dc, is about 340000, hence the number shown.
    EXPECT_EQ(TextOf("Offer"),
              "Restore the newest backup?\n2026-12-24 22:51:20 UTC\n$ 339999.9Dc, level 2147483647, 1000 floors");
    ExpectFits("Message");
    ExpectFits("Offer");
    EXPECT_TRUE(Shown("NewGame"));
    EXPECT_FALSE(Shown("OK"));

    TapWidget("Restore");
    EXPECT_TRUE(restored);
    EXPECT_FALSE(Shown("RestoreOfferPopUp"));
}

TEST_F(RestoreOfferTest, NewGameKeepsTheNewGame) {
    Open();
    TapWidget("NewGame");
    // Gives a restore that came late the time to show itself before the flag is checked.
    Play(1.0f);
    EXPECT_FALSE(restored);
    EXPECT_FALSE(Shown("RestoreOfferPopUp"));
}

TEST_F(RestoreOfferTest, WithoutAWholeBackupItOnlyTellsWithOneOk) {
    // Must come before Open, which builds the popup from what the save holds then.
    damaged.newestBackup.reset();
    Open();
    ASSERT_TRUE(Shown("RestoreOfferPopUp"));
    EXPECT_FALSE(Shown("OfferButtons"));
    EXPECT_EQ(TextOf("Offer"), "A new game has begun.");
    TapWidget("OK", "RestoreOfferPopUp");
    EXPECT_FALSE(Shown("RestoreOfferPopUp"));
    EXPECT_FALSE(restored);
}

TEST_F(RestoreOfferTest, AWholeSaveShowsNoSuchPopup) {
    damagedSave = nullptr;
    Open(Saved(100, 1));
    // Looks for the object itself, since a popup merely hidden would also count as not shown.
    EXPECT_EQ(scene->findAnywhere("RestoreOfferPopUp"), nullptr);
}

}  // namespace
