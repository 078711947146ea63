#pragma once
#include "core/SingleInstance.hpp"
#include "platform/scene/Component.hpp"

namespace game {

/// The rewarded-video ad service. While an ad is on screen (`SceneContext::IsAdPlaying`) the
/// game's frame work stands still.
class AdManager : public engine::Component, public SingleInstance<AdManager> {
protected:
    void onCreate() override;
    void onDestroy() override;
};

}  // namespace game
