/*
 * Drives the upgrade popup through its widgets in a small hand-built scene, with prices and growth
 * rates whose results can be worked out on paper. The fixture wires the popup's fields, hands it
 * to a HUD and steps the scene once; a test then opens the popup from a floor, sets the money,
 * presses and reads back texts, tints, ranks and balance. After the money is set on an open popup,
 * a test steps one frame before it reads the button's tint or the MAX count, while a purchase or a
 * new amount must show in the texts at once. The lesson tests also watch the training flag in the
 * scene's context, which the popup shares with other hints.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Balance.hpp"
#include "core/SceneContext.hpp"
#include "core/TrainingSteps.hpp"
#include "core/Utils.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Image.hpp"
#include "platform/overlay/Text.hpp"
#include "support/LessonSteps.hpp"
#include "support/WidgetFixture.hpp"
#include "tutorial/TrainingManager.hpp"
#include "ui/UIManager.hpp"
#include "ui/UpgradePopup.hpp"

using engine::Color;
using game::GameManager;
using game::Lane;
using game::TrainingManager;
using game::TrainingSteps;
using game::UpgradePopup;
using game::Utils;
namespace balance = game::balance;

namespace {

using test::LaneUpgrade1;
using test::LaneUpgrade2;
// The tint is how the tests tell whether the popup offers a purchase, so these two must differ
// from each other.
const Color kActive = Color::green();
const Color kInactive = Color::red();

// A second pair, distinct from the upgrade button's, so that a tint taken from the wrong pair
// fails the check.
const Color kChosen = Color::blue();
const Color kNotChosen = Color::black();

/// The upgrade popup with every widget, opened by the floors through a started HUD. Damage and
/// reward double with each floor and grow by half and a quarter with each rank, so that every
/// value reads differently; the price doubles with each rank from 50, so that n ranks cost
/// 50 x (2^n - 1): ten 51150, seven 6350.
class UpgradePopupTest : public test::WidgetFixture {
protected:
    // The order matters: the popup must exist before the HUD is given it, and the floor and the
    // HUD must both be in place before a test opens anything.
    void SetUp() override {
        Build(SettingsWith({{"CopDamage", 5000},
                            {"CopDamageGrowthLane", 2},
                            {"CopDamageGrowthLevel", 1.5},
                            {"ZombiesReward", 2000},
                            {"ZombiesRewardGrowthLane", 2},
                            {"ZombiesRewardGrowthLevel", 1.25},
                            {"UpgradeCostGrowthLevel", 2}}));
        BuildPopup();
        // Added hidden so that the popup is already among its parts when the HUD is switched on.
        auto& hud = AddHidden<game::UIManager>("UIManager");
        hud.Popups().parts.upgradePopup = popup;
        hud.object().setActive(true);
        AddFloor();
        Step();  // the HUD starts and takes its popup
    }

    // Does by hand the wiring that the popup needs, since its fields start without widgets here.
    // The root is hidden, so a test that sees it shown knows that opening did it.
    void BuildPopup() {
        popup = &AddHidden<UpgradePopup>("UpgradePopup");
        engine::SceneObject& root = popup->object();
        popup->_laneName = &AddText("LaneName", root);
        popup->_laneLevel = &AddText("LaneLevel", root);
        popup->_upgradeCost = &AddText("UpgradeCost", root);
        popup->_damage = &AddText("Damage", root);
        popup->_damage2 = &AddText("Damage2", root);
        popup->_zombieReward = &AddText("ZombieReward", root);
        popup->_zombieReward2 = &AddText("ZombieReward2", root);
        popup->progressFilling = &scene.createObject("Progress", &root).addComponent<engine::Image>();
        engine::SceneObject& button = scene.createObject("UpgradeButton", &root);
        buttonImage = &button.addComponent<engine::Image>();
        popup->_upgradeButton = &button.addComponent<engine::Button>();
        // Binds the click to the popup's own Upgrade, so a test's press runs the real purchase and
        // its refusals.
        popup->_upgradeButton->onClick.add([this] { popup->Upgrade(); });
        popup->_activeButtonColor = kActive;
        popup->_inactiveButtonColor = kInactive;
        popup->_priceCaption = &AddText("PriceCaption", root);
        // Taken by reference because the loop fills the popup's own slots. Each button gets an
        // Image on its own object, which is where AmountTint looks for the colour.
        for (auto& amount : popup->_amountButtons) {
            engine::SceneObject& part = scene.createObject("Amount", &root);
            part.addComponent<engine::Image>();
            amount = {&part.addComponent<engine::Button>(), &AddText("Caption", part)};
        }
        popup->_chosenAmountColor = kChosen;
        popup->_amountColor = kNotChosen;
        // The hand is a child of the popup but the dimming layer hangs under the overlay, so
        // hiding the popup's object alone would leave the screen dimmed.
        popup->_trainingHand = &AddHidden<engine::Image>("TrainingHand", &root).object();
        popup->_darkOverlay = &AddHidden<engine::Image>("DarkOverlay", overlay).object();
    }

    /// The floor's upgrade button, as the player presses it.
    void Open(Lane& lane) { lane.UpgradeOnClick(); }
    void PressUpgrade() { popup->_upgradeButton->click(); }
    /// The tint of the amount button `amount`.
    Color AmountTint(game::UpgradeAmount amount) const {
        // The enum's value is the index into the popup's buttons, so the two orders must stay the
        // same.
        const engine::Button& button = *popup->_amountButtons[static_cast<std::size_t>(amount)].button;
        return button.object().getComponent<engine::Image>()->color;
    }
    std::string Price() const { return popup->_upgradeCost->text; }
    bool IsShown() const { return popup->object().activeSelf(); }
    // The hint is two objects that must go together. This and IsHintHidden are not opposites: with
    // only one of the two up, both return false, so a half-shown hint fails either check.
    bool IsHintShown() const { return popup->_trainingHand->activeSelf() && popup->_darkOverlay->activeSelf(); }
    bool IsHintHidden() const { return !popup->_trainingHand->activeSelf() && !popup->_darkOverlay->activeSelf(); }
    bool IsDone(int step) const { return gameManager->IsTrainingStepDone(step); }

    // Both are set by BuildPopup and are null before SetUp has run it.
    UpgradePopup* popup = nullptr;
    engine::Image* buttonImage = nullptr;
};

// Floor 12 has doubled eleven times, by 2048: damage 5000 x 2048 = 10,240,000 and half as much
// again is 15,360,000. The expected 15.3M shows that the short form cuts further digits and does
// not round.
TEST_F(UpgradePopupTest, ShowsTheFloorsNumberRankPriceAndItsValuesNowAndAfterTheNextRank) {
    struct Case {
        int floor;
        const char* name;
        const char* damage;
        const char* damage2;
        const char* reward;
        const char* reward2;
    };
    const Case cases[] = {
        {1, "Floor: 1", "5.0K", "7.5K", "$2.0K", "$2.5K"},      // the floor's base values
        {12, "Floor: 12", "10.2M", "15.3M", "$4.0M", "$5.1M"},  // doubled eleven times
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (generator->LaneAmount() < c.floor) AddFloor();
        // Floors are numbered from 1 on screen but from 0 in FloorAt.
        Lane& lane = FloorAt(c.floor - 1);
        Open(lane);
        ASSERT_TRUE(IsShown());
        EXPECT_EQ(popup->_laneName->text, c.name);
        EXPECT_EQ(popup->_laneLevel->text, "Rank 1");
        EXPECT_EQ(popup->_upgradeCost->text, Utils::StringFromNumber(lane.UpgradeCost()) + " $");
        EXPECT_EQ(popup->_damage->text, c.damage);
        EXPECT_EQ(popup->_damage2->text, c.damage2);
        EXPECT_EQ(popup->_zombieReward->text, c.reward);
        EXPECT_EQ(popup->_zombieReward2->text, c.reward2);
        // The literals above pin the text; this ties it to the floor, so the popup cannot drift
        // from what the floor really uses.
        EXPECT_EQ(popup->_damage->text, Utils::StringFromNumber(lane.DamagePerShot())) << "what the floor itself deals";
        EXPECT_EQ(popup->_zombieReward->text, "$" + Utils::StringFromNumber(lane.RewardPerZombie()));
        EXPECT_FLOAT_EQ(popup->progressFilling->fillAmount, 0.0f);
        popup->Cancel();
    }
    EXPECT_EQ(FloorAt(0).object().name(), "Floor 1");
}

// The widgets are taken away before opening, so the filling itself has to pass over a null label
// and a null bar. The damage after the next rank stands for the labels that come later.
TEST_F(UpgradePopupTest, AMissingLabelIsSkippedAndTheOthersAreFilled) {
    popup->_damage = nullptr;
    popup->progressFilling = nullptr;
    Open(FloorAt(0));
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(popup->_laneName->text, "Floor: 1");
    EXPECT_EQ(popup->_damage2->text, "7.5K");
}

TEST_F(UpgradePopupTest, BuyingWithExactlyThePriceLeavesNoMoneyAndShowsTheNextRankAtOnce) {
    Lane& lane = FloorAt(0);
    // Kept as a copy, because the floor's own price rises from 50 to 100 with the purchase below.
    const float price = lane.UpgradeCost();
    SetMoney(price - 1.0f);
    Open(lane);
    Step();
    EXPECT_EQ(buttonImage->color, kInactive);
    PressUpgrade();
    EXPECT_EQ(lane.CurrentUpgradeLevel(), 0) << "one dollar short buys nothing";
    EXPECT_FLOAT_EQ(game::GameManager::Money(scene), price - 1.0f);

    SetMoney(price);
    Step();
    EXPECT_EQ(buttonImage->color, kActive);
    PressUpgrade();
    EXPECT_EQ(lane.CurrentUpgradeLevel(), 1);
    EXPECT_FLOAT_EQ(game::GameManager::Money(scene), 0.0f);
    EXPECT_TRUE(IsShown()) << "the popup stays open for the next rank";
    EXPECT_EQ(popup->_laneLevel->text, "Rank 2");
    EXPECT_GT(lane.UpgradeCost(), price);
    EXPECT_EQ(popup->_upgradeCost->text, Utils::StringFromNumber(lane.UpgradeCost()) + " $");
    EXPECT_EQ(popup->_damage->text, "7.5K");
    // The bar divides by 99, not by the last rank, so it is full one purchase before the end.
    EXPECT_FLOAT_EQ(popup->progressFilling->fillAmount, 1.0f / 99.0f);
    // The balance is now 0 against a price of 100, and the tint has to follow within a frame.
    Step();
    EXPECT_EQ(buttonImage->color, kInactive);
}

TEST_F(UpgradePopupTest, RankNinetyNineFillsTheBarAndTheLastRankRefusesMore) {
    Lane& lane = FloorAt(0);
    // The rank is set directly to stand one purchase before the end. Labels count from 1, so rank
    // 99 reads "Rank 100" and the last one "Rank 101".
    lane.CurrentUpgradeLevel(99);
    SetMoney(1.0e9f);
    Open(lane);
    EXPECT_FLOAT_EQ(popup->progressFilling->fillAmount, 1.0f);
    EXPECT_EQ(popup->_laneLevel->text, "Rank 100");
    PressUpgrade();
    EXPECT_EQ(lane.CurrentUpgradeLevel(), UpgradePopup::MaxUpgradeLevel);
    EXPECT_EQ(popup->_laneLevel->text, "Rank 101");
    // Rank 100 over 99 would be more than a full bar, so the fill has to stop at 1.
    EXPECT_FLOAT_EQ(popup->progressFilling->fillAmount, 1.0f);

    Step();
    EXPECT_EQ(buttonImage->color, kInactive) << "plenty of money, but no rank left to buy";
    EXPECT_TRUE(popup->_upgradeButton->interactable) << "the button still takes the press";
    // Since the button stays pressable, the refusal must come from the purchase itself; the
    // balance is kept to show that a refused press takes no money.
    const float money = game::GameManager::Money(scene);
    PressUpgrade();
    EXPECT_EQ(lane.CurrentUpgradeLevel(), UpgradePopup::MaxUpgradeLevel);
    EXPECT_FLOAT_EQ(game::GameManager::Money(scene), money);
}

// The lesson has two steps: the first is marked when the popup opens with the price in hand, the
// second when a rank is bought. The hint stays up between them.
TEST_F(UpgradePopupTest, TheSecondLessonPointsAtTheButtonUntilTheUpgradeIsBought) {
    Lane& lane = FloorAt(0);
    Open(lane);
    EXPECT_FALSE(IsDone(LaneUpgrade1)) << "an upgrade out of reach teaches nothing";
    EXPECT_TRUE(IsHintHidden());
    popup->Cancel();

    SetMoney(lane.UpgradeCost());
    Open(lane);
    EXPECT_TRUE(IsDone(LaneUpgrade1));
    EXPECT_TRUE(IsHintShown());
    EXPECT_TRUE(game::SceneContext::Of(scene).IsTrainingInProgress);
    Step();
    EXPECT_TRUE(IsHintShown());

    PressUpgrade();
    EXPECT_TRUE(IsDone(LaneUpgrade2));
    // The hint is checked for its end only after a frame, while the step itself must be marked by
    // the press.
    Step();
    EXPECT_TRUE(IsHintHidden());
    EXPECT_FALSE(game::SceneContext::Of(scene).IsTrainingInProgress);
}

TEST_F(UpgradePopupTest, OpeningThroughTheHudTakesTheScreenFromAnotherHint) {
    Lane& lane = FloorAt(0);
    // With the first step already done the lesson stands at its second, so the popup has a hint to
    // show as soon as it may.
    gameManager->MarkTrainingStepDone(LaneUpgrade1);
    SetMoney(lane.UpgradeCost());

    game::SceneContext::Of(scene).IsTrainingInProgress = true;  // another lesson's hint is up
    // Calls the popup directly, past the floor's button and the HUD, to show that the popup alone
    // respects the flag.
    popup->Init(lane);
    EXPECT_TRUE(IsHintHidden()) << "on its own the popup waits its turn";
    popup->Cancel();

    // Raised again so that the second opening starts from the same state, whatever the closing did
    // to the flag.
    game::SceneContext::Of(scene).IsTrainingInProgress = true;
    Open(lane);
    EXPECT_TRUE(IsHintShown());
    EXPECT_TRUE(game::SceneContext::Of(scene).IsTrainingInProgress);
}

TEST_F(UpgradePopupTest, ClosingThePopupWithItsHandUpFreesTheHintForOtherLessons) {
    Lane& lane = FloorAt(0);
    SetMoney(lane.UpgradeCost());
    Open(lane);
    ASSERT_TRUE(IsHintShown());
    popup->Cancel();
    EXPECT_TRUE(IsHintHidden()) << "the dimming layer does not outlive the popup";
    EXPECT_FALSE(game::SceneContext::Of(scene).IsTrainingInProgress);
    // Closing is not buying: the second step stays open, which is why the hint can return below.
    EXPECT_FALSE(IsDone(LaneUpgrade2));

    Open(lane);
    EXPECT_TRUE(IsHintShown()) << "the lesson comes back with the popup";
}

TEST_F(UpgradePopupTest, HidingThePopupInAnyWayTellsTheFloorsItClosed) {
    Lane& lane = FloorAt(0);
    Open(lane);
    ASSERT_TRUE(lane._parts.copCamera->activeSelf());
    popup->Cancel();
    EXPECT_FALSE(IsShown());
    EXPECT_FALSE(lane._parts.copCamera->activeSelf()) << "the floor's close-up ends with the popup";

    Open(lane);
    ASSERT_TRUE(lane._parts.copCamera->activeSelf());
    // No Cancel here: the popup has to notice that it went out of sight with its parent and still
    // end the close-up.
    overlay->setActive(false);
    EXPECT_FALSE(lane._parts.copCamera->activeSelf()) << "also when the whole overlay goes";
    EXPECT_EQ(popup->CurrentLane(), &lane) << "the popup keeps its floor";
}

// --- several ranks at a press ----------------------------------------------------------------

TEST_F(UpgradePopupTest, TenShowsTheTotalOfTenRanksAndTheValuesAfterThemAndBuysOnlyWhenAllArePaid) {
    Lane& lane = FloorAt(0);
    // 50 x (2^7 - 1) = 6350.
    SetMoney(6350.0f);  // seven ranks' worth
    Open(lane);
    EXPECT_EQ(Price(), "50 $") << "one rank, as ever";
    EXPECT_EQ(popup->_priceCaption->text, "PRICE");
    EXPECT_EQ(AmountTint(game::UpgradeAmount::One), kChosen);

    popup->ChooseAmount(game::UpgradeAmount::Ten);
    EXPECT_EQ(AmountTint(game::UpgradeAmount::Ten), kChosen);
    EXPECT_EQ(AmountTint(game::UpgradeAmount::One), kNotChosen);
    EXPECT_EQ(Price(), "51.1K $") << "50 x (2^10 - 1), though the money pays only seven";
    EXPECT_EQ(popup->_priceCaption->text, "PRICE \u00D710");
    EXPECT_EQ(popup->_damage->text, "5.0K");
    // 1.5^10 is about 57.67, so 5000 grows to about 288,325, and the reward's 1.25^10, about 9.31,
    // takes 2000 to about 18,626.
    EXPECT_EQ(popup->_damage2->text, Utils::StringFromNumber(5000.0f * std::pow(1.5f, 10.0f)));
    EXPECT_EQ(popup->_zombieReward2->text, "$" + Utils::StringFromNumber(2000.0f * std::pow(1.25f, 10.0f)));
    EXPECT_EQ(popup->_laneLevel->text, "Rank 1") << "the rank the floor stands at";
    Step();
    EXPECT_EQ(buttonImage->color, kInactive);
    PressUpgrade();
    EXPECT_EQ(lane.CurrentUpgradeLevel(), 0) << "seven of ten is no purchase";
    EXPECT_EQ(GameManager::Money(scene), 6350.0);

    SetMoney(51150.0f);
    Step();
    EXPECT_EQ(buttonImage->color, kActive);
    PressUpgrade();
    EXPECT_EQ(lane.CurrentUpgradeLevel(), 10);
    EXPECT_EQ(GameManager::Money(scene), 0.0) << "exactly the price of ten";
    // 50 x 2^10, the price of the eleventh rank alone.
    EXPECT_EQ(lane.UpgradeCost(), 51200.0f);
    EXPECT_EQ(popup->_laneLevel->text, "Rank 11");
    // Ten stays chosen after the purchase, so the price is already the total of the next ten,
    // counted from 51200.
    EXPECT_EQ(Price(), Utils::StringFromNumber(balance::PriceOfRanks(*settings, 51200.0f, 10)) + " $");
}

TEST_F(UpgradePopupTest, MaxShowsWhatTheMoneyBuysAndFollowsTheMoneyWhileOpen) {
    Lane& lane = FloorAt(0);
    SetMoney(0.0f);
    Open(lane);
    popup->ChooseAmount(game::UpgradeAmount::Max);
    // The count never drops to 0 here, so the popup still has a price and next values to show;
    // affordability is told by the tint alone.
    EXPECT_EQ(popup->RanksShown(), 1) << "no money: the next rank, out of reach";
    EXPECT_EQ(Price(), "50 $");
    EXPECT_EQ(popup->_priceCaption->text, "PRICE \u00D71");
    Step();
    EXPECT_EQ(buttonImage->color, kInactive);
    PressUpgrade();
    EXPECT_EQ(lane.CurrentUpgradeLevel(), 0);

    // Six ranks cost 50 x 63 = 3150 and seven cost 6350, so one dollar decides between them.
    SetMoney(6349.0f);  // a dollar short of seven ranks
    Step();
    EXPECT_EQ(popup->RanksShown(), 6);
    EXPECT_EQ(Price(), "3.1K $");
    EXPECT_EQ(popup->_damage2->text, Utils::StringFromNumber(5000.0f * std::pow(1.5f, 6.0f)));
    SetMoney(6350.0f);
    Step();
    EXPECT_EQ(popup->RanksShown(), 7) << "the money came in while the popup was open";
    EXPECT_EQ(Price(), "6.3K $");
    EXPECT_EQ(buttonImage->color, kActive);
    PressUpgrade();
    EXPECT_EQ(lane.CurrentUpgradeLevel(), 7);
    EXPECT_EQ(GameManager::Money(scene), 0.0);
    // Read without a step in between: the purchase itself must recount, and an empty balance falls
    // back to one rank.
    EXPECT_EQ(popup->RanksShown(), 1);
    Step();
    EXPECT_EQ(buttonImage->color, kInactive);
}

// One popup serves both floors, so the chosen amount must outlive closing and a change of floor,
// while the count is worked out anew for the floor shown.
TEST_F(UpgradePopupTest, TheChoiceStaysForTheNextPopupAndStopsAtTheLastRank) {
    while (generator->LaneAmount() < 2) AddFloor();
    Lane& first = FloorAt(0);
    Lane& second = FloorAt(1);
    Open(first);
    popup->ChooseAmount(game::UpgradeAmount::Ten);
    popup->Cancel();
    Open(second);
    EXPECT_EQ(popup->Amount(), game::UpgradeAmount::Ten);
    EXPECT_EQ(AmountTint(game::UpgradeAmount::Ten), kChosen);
    EXPECT_EQ(popup->RanksShown(), 10);
    popup->Cancel();

    first.CurrentUpgradeLevel(95);
    // Far more than enough, so that the ranks left, 100 - 95 = 5, set the limit and not the money.
    SetMoney(1.0e30f);
    Open(first);
    EXPECT_EQ(popup->RanksShown(), 5) << "ten asked for, five left to buy";
    PressUpgrade();
    EXPECT_EQ(first.CurrentUpgradeLevel(), UpgradePopup::MaxUpgradeLevel);
    popup->ChooseAmount(game::UpgradeAmount::Max);
    // At the last rank the count reads 1 just as it does without money, so it must not be taken as
    // a sign that a rank can be bought; the press below has to be refused.
    EXPECT_EQ(popup->RanksShown(), 1);
    Step();
    EXPECT_EQ(buttonImage->color, kInactive) << "plenty of money, no rank left";
    PressUpgrade();
    EXPECT_EQ(first.CurrentUpgradeLevel(), UpgradePopup::MaxUpgradeLevel);
}

}  // namespace
