// Buying many ranks as a player does: the floor's UPGRADE plate tapped on the screen, then ×10 or
// MAX, then UPGRADE, each at its place in the popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Balance.hpp"
#include "core/GameManager.hpp"
#include "core/Settings.hpp"
#include "core/Utils.hpp"
#include "floors/Lane.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/RecordingAudio.hpp"
#include "support/UiFlowFixture.hpp"

using engine::StoreEntry;
using game::GameManager;
namespace balance = game::balance;

namespace {

// Cops that only fire when tapped, so that no kill moves the money while the test buys.
constexpr const char* kQuietCops = R"({"CopAttackDelay": 1000})";

class UpgradePopupFlowTest : public test::UiFlowFixture {
protected:
    UpgradePopupFlowTest() { settings = SettingsWith(kQuietCops); }

    /// A game of one floor at rank 0 with `money`, its upgrade popup opened from its plate.
    void OpenThePopup(int money) {
        Open(Saved(money, 0, {StoreEntry::ofInt("LanesQuantity", 1), StoreEntry::ofInt("Lane0Level", 0)}));
        Tap(ScreenOf(*Floor(0).SceneObject().findDescendant("UpgradeButton")));
        ASSERT_TRUE(Shown("UpgradePopup"));
    }
    /// The text of the popup's label `name`, looked for in its row `row` when given.
    std::string TextOf(const char* name, const char* row = nullptr) const {
        engine::SceneObject* within = row ? Object("UpgradePopup").findDescendant(row) : &Object("UpgradePopup");
        return within->findDescendant(name)->getComponent<engine::Text>()->text;
    }

    /// $, what the next `ranks` ranks of the ground floor cost from rank 0.
    double PriceOf(int ranks) const { return balance::PriceOfRanks(*settings, settings->UpgradeCost(), ranks); }
};

}  // namespace

TEST_F(UpgradePopupFlowTest, TenAndMaxBuyTheirRanksAtOnePressForTheTotalShownWithOneChime) {
    const double sixRanks = PriceOf(6);
    const double tenRanks = PriceOf(10);
    const struct Case {
        const char* what;
        const char* amount;
        int money;
        int ranks;
        const char* caption;
    } cases[] = {
        {"ten, with more than enough", "AmountTen", static_cast<int>(tenRanks) + 500, 10, "PRICE \u00D710"},
        {"MAX, with money for six and a little", "AmountMax", static_cast<int>(sixRanks) + 1, 6, "PRICE \u00D76"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenThePopup(c.money);
        EXPECT_EQ(TextOf("UpgradeCost"), game::Utils::StringFromNumber(*scene, settings->UpgradeCost()) + " $");
        TapWidget(c.amount, "UpgradePopup");
        EXPECT_EQ(TextOf("PriceCaption"), c.caption);
        const std::string priceShown = TextOf("UpgradeCost");
        EXPECT_EQ(priceShown, game::Utils::StringFromNumber(*scene, PriceOf(c.ranks)) + " $");
        EXPECT_EQ(TextOf("Next", "Damage"),
                  game::Utils::StringFromNumber(
                      *scene, balance::DamageAfterUpgrades(*settings, Floor(0).DamagePerShot(), c.ranks)))
            << "the damage after those ranks";

        test::RecordingBackend& sounds = test::RecordingBackend::Install(*scene);
        const double before = GameManager::Money(*scene);
        TapWidget("Upgrade", "UpgradePopup");
        EXPECT_EQ(Floor(0).CurrentUpgradeLevel(), c.ranks);
        const double spent = before - GameManager::Money(*scene);
        EXPECT_EQ(spent, PriceOf(c.ranks));
        EXPECT_EQ(game::Utils::StringFromNumber(*scene, spent) + " $", priceShown)
            << "the money went down by the total shown";
        EXPECT_EQ(sounds.Count("Upgrade"), 1) << "one chime for the whole purchase";
        EXPECT_EQ(TextOf("LaneLevel"), "Rank " + std::to_string(c.ranks + 1));
        EXPECT_TRUE(Shown("UpgradePopup")) << "the popup stays open for more";
    }
}

TEST_F(UpgradePopupFlowTest, TenSinglePurchasesAndOneOfTenEndInTheSameGameToTheBit) {
    const int money = 123457;  // no round sum, so that any other order of the sums would show
    struct End {
        double money;
        int rank;
        float damage, reward, health, shotInterval, price;
    };
    auto end = [this] {
        const game::Lane& floor = Floor(0);
        return End{
            GameManager::Money(*scene), floor.CurrentUpgradeLevel(), floor.DamagePerShot(), floor.RewardPerZombie(),
            floor.ZombieHP(),           floor.CopAttackDelay(),      floor.UpgradeCost()};
    };

    OpenThePopup(money);
    for (int press = 0; press < 10; ++press) TapWidget("Upgrade", "UpgradePopup");
    const End single = end();
    ASSERT_EQ(single.rank, 10);

    OpenThePopup(money);
    TapWidget("AmountTen", "UpgradePopup");
    TapWidget("Upgrade", "UpgradePopup");
    const End many = end();
    EXPECT_EQ(many.rank, 10);
    EXPECT_EQ(many.money, single.money);
    EXPECT_EQ(many.damage, single.damage);
    EXPECT_EQ(many.reward, single.reward);
    EXPECT_EQ(many.health, single.health);
    EXPECT_EQ(many.shotInterval, single.shotInterval);
    EXPECT_EQ(many.price, single.price);
}
