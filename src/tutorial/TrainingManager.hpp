#pragma once
#include "core/SingleInstance.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Handle.hpp"
#include "platform/scene/Routine.hpp"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

/// The tutorial's one-hint-at-a-time rule and the running-man lesson's hint. The rule's flag
/// (`SceneContext::IsTrainingInProgress`, not saved) says that a hint taking part in the rule is
/// showing.
class TrainingManager : public engine::Component, public SingleInstance<TrainingManager> {
public:
    /// The running-man lesson's hint, asked for each frame while the lone event zombie passes the
    /// middle of the street: unless the lesson is learnt or another hint is showing, the camera
    /// jumps back to the street and the hint shows for `_eventTutorDuration`, holding the flag.
    void TrainingRunningMan();

    /// A lesson's hint (its pointing hand and dimming layer) while the lesson is `offered`:
    /// shown and holding the flag when no other hint is showing, left as it is while another
    /// one is; hidden whenever the lesson is not offered (the flag is not touched then). While a
    /// popup covers the game, an offered hint holds the flag and waits hidden (ModalLayer).
    static void OfferHint(engine::Scene& scene, bool offered, engine::SceneObject* hand, engine::SceneObject* overlay);

    /// The running-man hint: it points at the street, where the event zombies walk.
    engine::ObjectHandle _runningMan;
    float _eventTutorDuration = 3.0f;  // seconds the running-man hint stays

protected:
    void onCreate() override;
    /// The hints that waited behind a popup come back once it has gone.
    void update(float deltaTime) override;
    void onDestroy() override;

private:
    /// Ends the running-man hint once it has shown for `_eventTutorDuration`, whether or not
    /// the zombie was tapped meanwhile; its time stands still while an ad or a popup hides it.
    engine::Routine RemoveTutor();
};

}  // namespace game
