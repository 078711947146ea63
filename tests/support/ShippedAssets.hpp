#pragma once
#include <memory>
#include <utility>

#include "core/GameAssets.hpp"
#include "core/SceneContext.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/store/DataAssets.hpp"

namespace testing_support {

/// The assets folder of the source tree, as a run that is given no other reads it; a fresh
/// object, so each caller parses the files anew.
inline engine::DataAssets shippedFolder() { return engine::DataAssets(DEADRISE_SOURCE_ASSETS); }

/// The designer's data as the program reads it at start, with `balance` in place of the shipped
/// balance when one is given.
inline game::GameAssets shippedAssets(std::shared_ptr<const game::Settings> balance = nullptr) {
    game::GameAssets assets = game::GameAssets::Load(shippedFolder());
    if (balance) assets.settings = std::move(balance);
    return assets;
}

/// Hands `scene` the designer's data as GameScene does before its first component, for tests
/// that build components or layouts alone; returns `scene`.
inline engine::Scene& giveAssets(engine::Scene& scene, std::shared_ptr<const game::Settings> balance = nullptr) {
    game::SceneContext::Of(scene).assets = shippedAssets(std::move(balance));
    return scene;
}

}  // namespace testing_support
