#pragma once
#include <memory>
#include <utility>

#include "core/GameAssets.hpp"
#include "core/SceneContext.hpp"
#include "platform/scene/Scene.hpp"

namespace testing_support {

/// The designer's data as the program reads it at start, with `balance` in place of the shipped
/// balance when one is given.
inline game::GameAssets shippedAssets(std::shared_ptr<const game::Settings> balance = nullptr) {
    game::GameAssets assets = game::GameAssets::Load();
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
