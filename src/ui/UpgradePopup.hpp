#pragma once
#include <array>
#include <memory>

#include "core/ILane.hpp"
#include "core/Palette.hpp"
#include "platform/base/Color.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Handle.hpp"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class Lane;
class Settings;

/// How many ranks the upgrade popup buys at a press: one, ten, or as many as the money pays.
enum class UpgradeAmount { One, Ten, Max };

/// The floor upgrade popup: the floor's number and rank, the price of the ranks to buy (one, ten
/// or as many as the money pays, as the player chose), the cop's damage and the zombie reward now
/// and after them. Its upgrade button charges the price and raises the rank (the popup stays
/// open); its cancel button closes it. While shown it tints the upgrade button by affordability,
/// follows the money for MAX and runs the second upgrade lesson. Hiding it, in any way,
/// broadcasts UpgradePopUpclosed.
class UpgradePopup : public engine::Component {
public:
    /// The highest rank index a floor can reach.
    static constexpr int MaxUpgradeLevel = ILane::MaxUpgradeLevel;
    /// The ranks of the ten choice.
    static constexpr int TenRanks = 10;

    /// Fills the popup for `lane` and shows it.
    void Init(Lane& lane);
    /// The upgrade button: buys the ranks shown if the money pays every one of them and the
    /// floor has them left; one upgrade sound for them all.
    void Upgrade();
    /// The cancel button: hides the popup.
    void Cancel();
    /// The amount buttons: how many ranks the next presses of UPGRADE buy. The choice stays for
    /// every floor's popup until the player makes another (or the game ends).
    void ChooseAmount(UpgradeAmount amount);
    UpgradeAmount Amount() const { return _amount; }
    /// The ranks UPGRADE buys now on the current floor, as the price shows them: the chosen
    /// count (MAX: what the money pays, at least one), no more than the floor has left; one at
    /// the last rank, where nothing is sold. 0 with no floor.
    int RanksShown() const;
    /// The floor the popup was opened for last; nullptr before the first opening and once that
    /// floor is gone.
    Lane* CurrentLane() const { return _currentLane.get(); }

    /// One of the amount buttons: its button, tinted by the choice, and its caption.
    struct AmountButton {
        engine::Button* button = nullptr;
        engine::Text* caption = nullptr;
    };

    // Designer values, set by the scene before the object wakes.
    engine::ObjectHandle _trainingHand;
    engine::ObjectHandle _darkOverlay;
    engine::Color _activeButtonColor = engine::Color::white();
    engine::Color _inactiveButtonColor = palette::PlainInactiveButton;
    engine::Text* _upgradeCost = nullptr;
    engine::Text* _laneName = nullptr;
    engine::Text* _laneLevel = nullptr;
    engine::Text* _damage = nullptr;
    engine::Text* _damage2 = nullptr;
    engine::Text* _zombieReward = nullptr;
    engine::Text* _zombieReward2 = nullptr;
    engine::Button* _upgradeButton = nullptr;
    engine::Image* progressFilling = nullptr;
    /// The caption beside the price: "PRICE", and how many ranks it pays for when more than one.
    engine::Text* _priceCaption = nullptr;
    /// The ×1, ×10 and MAX buttons, in the order of UpgradeAmount.
    std::array<AmountButton, 3> _amountButtons{};
    engine::Color _chosenAmountColor = engine::Color::white();
    engine::Color _amountColor = palette::PlainAmountButton;
    engine::Color _chosenAmountInk = engine::Color::black();
    engine::Color _amountInk = engine::Color::white();
    std::shared_ptr<const Settings> _settings;  // loaded by name when not set

protected:
    void update(float deltaTime) override;
    void onDisable() override;

private:
    void UpdateText();
    void CheckTraining();
    /// True when the money pays for every rank shown and the floor has them left.
    bool CanUpgrade(const Lane& lane) const;
    void ShowHint(bool shown);
    void ShowChosenAmount();
    void TintUpgradeButton(const engine::Color& color);

    engine::Handle<Lane> _currentLane;
    UpgradeAmount _amount = UpgradeAmount::One;
    // What the texts show, so that they are written again only when it changes (MAX follows the
    // money from frame to frame).
    struct Shown {
        const Lane* lane = nullptr;
        int rank = -1;
        int ranks = 0;
        bool operator==(const Shown&) const = default;
    } _shown;
};

}  // namespace game
