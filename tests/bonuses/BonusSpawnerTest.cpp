/*
 * Checks that a scene keeps one spawner: a second one logs a warning as soon as it is added, its
 * object is gone after the next step, and Instance() still gives the first.
 */
#include <gtest/gtest.h>

#include "bonuses/BonusSpawner.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/LogRecorder.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/ShippedAssets.hpp"

using engine::Log;
using game::BonusSpawner;

TEST(BonusSpawner, ASecondSpawnerRemovesItselfWithAWarning) {
    engine::LogRecorder logged;
    engine::Scene scene;
    testing_support::giveAssets(scene);
    BonusSpawner& first = scene.createObject("BonusSpawner").addComponent<BonusSpawner>();
    engine::SceneObject& second = scene.createObject("SecondBonusSpawner");
    second.addComponent<BonusSpawner>();
    // Read before the step, which destroys the object that `second` refers to.
    const engine::ObjectId secondId = second.id();
    EXPECT_TRUE(logged.contains(Log::Level::Warning, "Destroyed additional BonusSpawner"));
    scene.step(0.02f);
    EXPECT_FALSE(scene.isAlive(secondId));
    EXPECT_EQ(game::BonusSpawner::Instance(scene), &first);
    EXPECT_FALSE(first.IsBothBonusesActive());
}
