#pragma once
#include <memory>

#include "platform/drawing/Color.hpp"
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

/// The floor upgrade popup: the floor's number and rank, the price of the next rank, the cop's
/// damage and the zombie reward now and after it. Its upgrade button charges the price and
/// raises the rank (the popup stays open); its cancel button closes it. While shown it tints the
/// upgrade button by affordability and runs the second upgrade lesson. Hiding it, in any way,
/// broadcasts UpgradePopUpclosed.
class UpgradePopup : public engine::Component {
public:
    /// The highest rank index a floor can reach.
    static constexpr int MaxUpgradeLevel = 100;

    /// Fills the popup for `lane` and shows it.
    void Init(Lane& lane);
    /// The upgrade button: buys the next rank if there is money and a rank to buy.
    void Upgrade();
    /// The cancel button: hides the popup.
    void Cancel();
    /// The floor the popup was opened for last; nullptr before the first opening and once that
    /// floor is gone.
    Lane* CurrentLane() const { return _currentLane.get(); }

    // Designer values, set by the scene before the object wakes.
    engine::ObjectHandle _trainingHand;
    engine::ObjectHandle _darkOverlay;
    engine::Color _activeButtonColor = engine::Color::white();
    engine::Color _inactiveButtonColor{0.55f, 0.55f, 0.55f, 1.0f};
    engine::Text* _upgradeCost = nullptr;
    engine::Text* _laneName = nullptr;
    engine::Text* _laneLevel = nullptr;
    engine::Text* _damage = nullptr;
    engine::Text* _damage2 = nullptr;
    engine::Text* _zombieReward = nullptr;
    engine::Text* _zombieReward2 = nullptr;
    engine::Button* _upgradeButton = nullptr;
    engine::Image* progressFilling = nullptr;
    std::shared_ptr<const Settings> _settings;  // loaded by name when not set

protected:
    void update(float deltaTime) override;
    void onDisable() override;

private:
    void UpdateText();
    void CheckTraining();
    /// True when the money pays for the next rank and there is one to buy.
    bool CanUpgrade(const Lane& lane) const;
    void ShowHint(bool shown);
    void TintUpgradeButton(const engine::Color& color);

    engine::Handle<Lane> _currentLane;
};

}  // namespace game
