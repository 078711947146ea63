#pragma once
#include <array>
#include <cstddef>

#include <glm/vec2.hpp>

#include "platform/scene/Component.hpp"

namespace engine {
class Camera;
class CircleShape;
class LineShape;
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

/// What a tap into the scene shows when it does nothing else, so that no tap goes unanswered:
/// a puff of dust where it met nothing to act on, and the sniper's reload drawn around the
/// finger when it meets a target before the sniper is ready. Both are silent, small and short,
/// drawn in screen pixels over the scene (riding with the camera, so a glide does not carry them
/// away from the finger). Everything is made once: a few puffs taken in turn and one ring.
class TapFeedback : public engine::Component {
public:
    /// Seconds a puff lasts, and the ring's fade once the sniper is ready.
    static constexpr float puffSeconds = 0.32f;
    static constexpr float ringFadeSeconds = 0.18f;
    /// The ring's radius in pixels.
    static constexpr float ringRadius = 24.0f;

    /// Makes the feedback on an object of its own, drawn at `sortingOrder` (over the scene).
    static TapFeedback& build(engine::Scene& scene, int sortingOrder);

    /// A finger that moves this many pixels from where it pressed is scrolling, not tapping.
    static constexpr float dragSlopPixels = 10.0f;

    /// A puff at `screenPoint` (pixels from the bottom-left) of what `camera` shows. While the
    /// first finger is still down, the puff is taken back as soon as the finger drags away: the
    /// press began a scroll.
    void ShowMiss(engine::Camera& camera, glm::vec2 screenPoint);
    /// The ring around `screenPoint`, already `done` full (0 to 1), filling up over `secondsLeft`;
    /// it fades once full. A second one moves the ring to the new point.
    void ShowReload(engine::Camera& camera, glm::vec2 screenPoint, float done, float secondsLeft);

    /// Puffs showing now, and whether the ring does (for tests and screenshots).
    std::size_t PuffsShown() const;
    bool ReloadShown() const;
    /// How full the ring is (0 to 1).
    float ReloadFill() const { return ring_.fill; }

protected:
    void update(float deltaTime) override;

private:
    static constexpr std::size_t kPuffs = 4;
    static constexpr std::size_t kDots = 6;
    static constexpr std::size_t kArcSteps = 40;

    struct Puff {
        engine::SceneObject* node = nullptr;
        engine::CircleShape* ring = nullptr;
        std::array<engine::SceneObject*, kDots> dots{};
        std::array<engine::CircleShape*, kDots> dotShapes{};
        float age = 0.0f;
    };
    struct Ring {
        engine::SceneObject* node = nullptr;
        engine::CircleShape* track = nullptr;
        engine::LineShape* arc = nullptr;
        engine::CircleShape* centre = nullptr;
        float fill = 0.0f;
        float rate = 0.0f;  // fill a second
        float fade = 0.0f;  // seconds since it was full
    };

    void makePuff(Puff& puff, int sortingOrder);
    void makeRing(int sortingOrder);
    /// Puts `node` at `screenPoint` of `camera`, in its pixels, and shows it.
    static void place(engine::SceneObject& node, engine::Camera& camera, glm::vec2 screenPoint);
    void animate(Puff& puff);
    void drawArc();
    /// Takes the last puff back once the finger that made it drags away.
    void followFinger();

    std::array<Puff, kPuffs> puffs_{};
    std::size_t nextPuff_ = 0;
    bool followingFinger_ = false;  // the last puff's finger is still down
    glm::vec2 pressedAt_{0.0f};
    Ring ring_;
};

}  // namespace game
