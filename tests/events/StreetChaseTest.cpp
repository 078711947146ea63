// The street's chase on the game's own scene, as a person meets it: the pack runs in the building's
// view, clear of the HUD, and a player with a person's reactions saves the civilian.
#include <gtest/gtest.h>

#include <vector>

#include <glm/vec2.hpp>

#include "core/IZombie.hpp"
#include "core/SceneContext.hpp"
#include "events/IEventScreens.hpp"
#include "events/RunningManManager.hpp"
#include "platform/drawing/Camera.hpp"
#include "platform/drawing/CameraView.hpp"
#include "platform/drawing/RenderTarget.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "sim/HumanPlayer.hpp"
#include "support/HudRects.hpp"
#include "support/StreetChaseFixture.hpp"

namespace {

class StreetChaseTest : public test::StreetChaseFixture {
protected:
    bool Over() const { return !Chase().Civilian() && (Chase().Pack().empty() || Chase().Runs() >= Chase()._runsCap); }
};

}  // namespace

// Feet and chest of every zombie of the pack, wherever it shows across the screen, lie clear of
// every element of the HUD: the chase never runs under a button.
TEST_F(StreetChaseTest, ThePackNeverRunsUnderTheHud) {
    const std::vector<test::HudRect> hud = test::DrawnRects(Object("Overlay"));
    Chase().StartEvent();
    int seen = 0;
    for (int frame = 0; frame < 60 * 20 && !Over(); ++frame) {
        Play(kFrame);
        const engine::CameraView view = engine::Camera::main(*scene)->view(glm::vec2(engine::layoutSize));
        for (const game::IZombie* zombie : Chase().Pack()) {
            const engine::SceneObject& body = zombie->SceneObject();
            if (!body.activeInHierarchy()) continue;
            for (const float up : {0.0f, 0.9f}) {  // the feet, the chest where a player aims
                const glm::vec3 at = view.worldToScreen(body.position() + glm::vec3(0.0f, up, 0.0f));
                if (at.x < 0.0f || at.x > static_cast<float>(engine::layoutSize.x)) continue;  // not on the screen yet
                ++seen;
                for (const test::HudRect& element : hud)
                    EXPECT_FALSE(element.rect.contains({at.x, at.y})) << element.name << " at x " << at.x;
            }
        }
    }
    EXPECT_GT(seen, 100);
}

// The simulator's human player: it acts on what it saw a quarter second before, lands ten pixels
// off its mark and taps at most four times a second, yet it saves most civilians.
TEST_F(StreetChaseTest, APlayerWithAPersonsReactionsSavesMostCivilians) {
    game::HumanPlayer human(3);
    constexpr int chases = 6;
    for (int chase = 0; chase < chases; ++chase) {
        Chase().StartEvent();
        for (int frame = 0; frame < 60 * 20 && !Over(); ++frame) {
            scene->step(kFrame);
            human.act(*scene);
        }
        Play(2.0f);  // between two chases
    }
    EXPECT_GE(screens.wins, chases - 1);
}
