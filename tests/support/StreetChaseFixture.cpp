/*
 * Opens a saved game at level 1 with very long delays for chases and lone zombies, then puts the
 * counting screens in the scene's place for IEventScreens.
 */
#include "support/StreetChaseFixture.hpp"

#include "core/SceneContext.hpp"
#include "events/RunningManManager.hpp"

namespace test {

void StreetChaseFixture::SetUp() {
    settings = SettingsWith(R"({"RunningManEventDelay": 100000, "SoloZombieSpawnDelay": 100000})");
    Open(Saved(0, 1));
    game::SceneContext& context = game::SceneContext::Of(*scene);
    // The present holder gives up its place before the counter claims it.
    if (auto* existing = context.Instance<game::IEventScreens>()) context.Release(*existing);
    context.Claim<game::IEventScreens>(screens);
}

game::RunningManManager& StreetChaseFixture::Chase() const { return *game::RunningManManager::Instance(*scene); }

}  // namespace test
