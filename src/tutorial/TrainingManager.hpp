#pragma once
#include "platform/Component.hpp"

namespace game {

/// Holds the tutorial's one-hint-at-a-time flag.
class TrainingManager : public engine::Component {
public:
    static inline TrainingManager* Instance = nullptr;
    /// A hint that takes part in the one-at-a-time rule is showing (not saved).
    static inline bool IsTrainingInProgress = false;

protected:
    void onCreate() override;
    void onDestroy() override;
};

}  // namespace game
