#pragma once
#include "platform/scene/Component.hpp"

namespace engine {
class SceneObject;
}

namespace game {

/// Holds the tutorial's one-hint-at-a-time flag.
class TrainingManager : public engine::Component {
public:
    static inline TrainingManager* Instance = nullptr;
    /// A hint that takes part in the one-at-a-time rule is showing (not saved).
    static inline bool IsTrainingInProgress = false;

    /// A lesson's hint (its pointing hand and dimming layer) while the lesson is `offered`:
    /// shown and holding the flag when no other hint is showing, left as it is while another
    /// one is; hidden whenever the lesson is not offered (the flag is not touched then).
    static void OfferHint(bool offered, engine::SceneObject* hand, engine::SceneObject* overlay);

protected:
    void onCreate() override;
    void onDestroy() override;
};

}  // namespace game
