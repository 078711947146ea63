#pragma once
#include "platform/scene/Component.hpp"

namespace game {

/// The rewarded-video ad service. While an ad is on screen the game's frame work stands still.
class AdManager : public engine::Component {
public:
    static inline AdManager* Instance = nullptr;
    /// True while an ad is on screen.
    static inline bool IsAdPlaying = false;

protected:
    void onCreate() override;
    void onDestroy() override;
};

}  // namespace game
