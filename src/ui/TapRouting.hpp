#pragma once
#include <glm/vec2.hpp>

namespace engine {
class Camera;
class Component;
class Scene;
struct RaycastHit;
}  // namespace engine

namespace game {

class TapFeedback;

/// Where a tap into the scene goes: the mouse, a finger, a script and the simulator all reach it
/// through the scene's input. A ray from the main camera finds the nearest tap volume under the
/// finger (with a finger's margin beside it), and the thing hit acts: a floor, a falling bonus,
/// a zombie the sniper may shoot. A tap that does nothing leaves a puff, one on a zombie while
/// the sniper reloads shows his reload.
class TapRouting {
public:
    /// The taps of `owner`'s scene.
    explicit TapRouting(engine::Component& owner) : _owner(owner) {}

    /// What a tap into the scene shows when it does nothing else (none: it shows nothing).
    TapFeedback* _tapFeedback = nullptr;

    /// The frame's taps; a press on the overlay or on a button in the world is not one.
    void AnalyseTaps();

private:
    /// What came of a tap's hit: something acted on it, nothing did, or it met the sniper's
    /// target while the sniper reloads.
    enum class TapOutcome { Acted, Nothing, SniperReloading };

    engine::Scene& scene() const;
    void CastTap(glm::vec2 screenPoint, float maxDistance);
    TapOutcome RaycastAnalysis(const engine::RaycastHit& hit);
    /// The puff or the reload ring for a tap at `screenPoint` that `outcome` left unanswered.
    void AnswerTap(engine::Camera& camera, glm::vec2 screenPoint, TapOutcome outcome);

    engine::Component& _owner;
    /// Scene time of the last sniper shot a tap fired: the reload ring starts from it.
    double _sniperShotAt = -1.0e9;
};

}  // namespace game
