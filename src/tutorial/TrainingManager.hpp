#pragma once
#include "core/SingleInstance.hpp"
#include "platform/scene/Component.hpp"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

/// The tutorial's one-hint-at-a-time rule. Its flag (`SceneContext::IsTrainingInProgress`, not
/// saved) says that a hint taking part in the rule is showing.
class TrainingManager : public engine::Component, public SingleInstance<TrainingManager> {
public:
    /// The running-man lesson's hint, asked for each frame while the lone event zombie passes the
    /// middle of the street.
    void TrainingRunningMan();

    /// A lesson's hint (its pointing hand and dimming layer) while the lesson is `offered`:
    /// shown and holding the flag when no other hint is showing, left as it is while another
    /// one is; hidden whenever the lesson is not offered (the flag is not touched then).
    static void OfferHint(engine::Scene& scene, bool offered, engine::SceneObject* hand, engine::SceneObject* overlay);

protected:
    void onCreate() override;
    void onDestroy() override;
};

}  // namespace game
