#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "actors/CopParts.hpp"
#include "actors/ICop.hpp"
#include "actors/UsedBodyParts.hpp"
#include "platform/scene/Component.hpp"

namespace engine {
class Animator;
class AudioSource;
class Collider;
}  // namespace engine

namespace game {

class SceneContext;

/// The cop of a floor, or one of the boss room's squad: fires when told (animation, sound and a
/// CopShot on the bus), turns toward a target, runs to a post, reports taps on himself and
/// zombies reaching him, and dresses himself from his lists of parts.
///
/// His object carries the tag "Cop", a trigger volume, and an engine::Animator with the boolean
/// "IsRunning" and the trigger "Shoot".
class Cop : public engine::Component, public ICop {
public:
    /// The looks of the floor cops in the order they were dressed; boss-room cop i wears look i.
    /// Emptied with the building (LaneGenerator) that the floor cops stand in.
    /// The looks of `scene`'s floor cops, floor by floor.
    static std::vector<game::UsedBodyParts>& UsedBodyParts(engine::Scene& scene);

    engine::SceneObject& Gunpoint() const override { return *_parts.gunpoint; }
    /// Broadcasts CopClicked, unless he is running.
    void CopClicked() override;
    /// Fires once: the "Shoot" trigger, the shot sound (unless it still plays or effects are off)
    /// and CopShot. Nothing while running.
    void Shoot() override;
    /// Turns to face the target's current position over 0.1 s.
    void LookAt(engine::SceneObject& target) override;

    /// Sets where he runs to (a world position) and whether he runs; running turns him to face
    /// it at once. He runs at twice the zombies' speed and reports CopInPosition on arrival.
    void Run(const glm::vec3& point, bool run);
    /// Picks his looks: at random on a floor (and records them), or the recorded look number
    /// Lane() during a boss fight.
    void GenerateBody();
    bool IsRunning() const;

    /// His number among the boss room's cops.
    int Lane() const { return _lane; }
    void Lane(int value) { _lane = value; }

    // Designer values, set by the template before the object wakes.
    CopParts _parts;  ///< his figure's; the animator is found on his object at creation when not set
    engine::AudioSource* _audioSource = nullptr;  ///< the shot sound

protected:
    void onCreate() override;
    void update(float deltaTime) override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void RunStep(float deltaTime);
    void WearRecordedLook();
    void WearRandomLook();

    glm::vec3 target{0.0f};
    int _lane = 0;
    const SceneContext* _run = nullptr;  // the scene's, kept at creation: every cop asks each frame
};

}  // namespace game
