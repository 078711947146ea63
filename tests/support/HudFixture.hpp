#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/IZombie.hpp"
#include "platform/scene/Component.hpp"
#include "support/FloorFixture.hpp"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {
class AudioManager;
class ButtonPulse;
class UIManager;
class UpgradePopup;
}  // namespace game

namespace test {

/// A zombie as a tap sees it: a "Zombie" volume that keeps the damage it is dealt.
class SnipeTarget final : public engine::Component, public game::IZombie {
public:
    explicit SnipeTarget(bool eventZombie) : eventZombie_(eventZombie) {}
    engine::SceneObject& SceneObject() const override { return object(); }
    int Type() const override { return 0; }
    bool EventZombie() const override { return eventZombie_; }
    float MoveSpeed() const override { return 0.0f; }
    float Reward() const override { return 0.0f; }
    void Init(float, float, float, float, int, std::shared_ptr<game::IMoveBehaviour>,
              std::shared_ptr<game::IMoveBehaviour>) override {}
    void ReceiveDamage(float value, float) override { damage.push_back(value); }

    std::vector<float> damage;

private:
    bool eventZombie_;
};

/// The building of FloorFixture (no floor yet; cops never fire on their own) seen by a side
/// camera tagged as the main one, the boss room's camera, the sound component with a sniper
/// clip, and the HUD: an overlay with every widget the HUD controller drives, wired to it as
/// the scene does, the level-up button pressable through the real input. Frames are 1/16 s.
class HudFixture : public FloorFixture {
protected:
    static constexpr float kHudFrame = 1.0f / 16.0f;
    /// Where the building camera starts.
    static constexpr glm::vec3 kCameraStart{0.0f, 3.0f, -10.0f};
    /// The screen pixel (540 x 960) at which the building camera at its start shows a world
    /// point of the z = 0 plane (orthographic size 5: 96 pixels a unit).
    static glm::vec2 ScreenOf(glm::vec2 world);

    HudFixture();

    void StepHud(int frames = 1);
    /// A finger goes down at `point`, moves by `movement` per frame for `frames` frames, and
    /// stays down (call Lift).
    void Drag(glm::vec2 point, glm::vec2 movement, int frames);
    void Lift();
    /// A tap as the window's mouse gives it: the first finger and the pointer button, in one
    /// frame, released in the next.
    void Tap(glm::vec2 point);
    /// Gives the floor a "Lane" tap volume three levels below its root, as the floor's look does.
    void AddTapVolume(game::Lane& floor);
    SnipeTarget& AddZombieAt(glm::vec2 world, bool eventZombie);
    float CameraY() const;

    engine::SceneObject* camera = nullptr;
    engine::SceneObject* bossCamera = nullptr;
    game::AudioManager* audio = nullptr;
    game::UIManager* ui = nullptr;

    engine::SceneObject* overlay = nullptr;
    engine::Text* money = nullptr;
    engine::Text* level = nullptr;
    engine::Button* levelUp = nullptr;
    engine::Image* levelUpImage = nullptr;
    game::ButtonPulse* levelUpPulse = nullptr;
    engine::Image* levelUpFilling = nullptr;
    engine::Text* damageDuration = nullptr;
    engine::Image* damageBar = nullptr;
    engine::SceneObject* damageActive = nullptr;
    engine::SceneObject* damageInactive = nullptr;
    engine::Text* instantMoneyValue = nullptr;
    engine::SceneObject* instantMoneyPopUp = nullptr;
    engine::Text* adNotReady = nullptr;
    engine::SceneObject* levelUpHand = nullptr;
    engine::SceneObject* darkening = nullptr;
    game::UpgradePopup* upgradePopup = nullptr;
    /// Where the level-up button lies on the screen: over the ground floor, above its zombies.
    const glm::vec2 levelUpPoint{95.0f, 380.0f};
};

}  // namespace test
