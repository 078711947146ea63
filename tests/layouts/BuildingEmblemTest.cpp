// The picture on the game's house ads, as a player who asks for a video sees it: the building
// the game draws, in the card's colours.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "core/HouseAds.hpp"
#include "platform/drawing/HeadlessSurface.hpp"
#include "platform/drawing/Pixels.hpp"
#include "platform/drawing/Renderer.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/services/HouseAdMode.hpp"
#include "platform/store/StoreEntry.hpp"
#include "support/DrawingFixture.hpp"
#include "support/ShippedAssets.hpp"
#include "support/UiFlowFixture.hpp"

namespace {

using drawing_test::at;
using engine::StoreEntry;

class BuildingEmblemTest : public test::UiFlowFixture {};

TEST_F(BuildingEmblemTest, TheVideoOfTheWelcomeBackShowsTheBuildingInTheCardsColours) {
    adMode = engine::HouseAdMode::House;
    // Closed an hour ago: the welcome back offers to pay the time away again for a video.
    const auto then = std::chrono::floor<std::chrono::seconds>(clock.now()).time_since_epoch().count() - 3600;
    Open(Saved(0, 0,
               {StoreEntry::ofString("UniversalTime", std::to_string(then)),
                StoreEntry::ofString("LatestUniversalTime", std::to_string(then)),
                StoreEntry::ofString("PlayIncome", "1000")}));
    ASSERT_TRUE(Shown("WelcomeBackPopUp"));
    Play(4.0f);  // the first video is ready a few seconds after the start
    TapWidget("Double", "WelcomeBackPopUp");
    Play(0.5f);
    ASSERT_TRUE(Shown("HouseAdCard"));

    engine::HeadlessSurface surface;
    engine::Renderer renderer(surface, drawing_test::sharedFonts());
    renderer.draw(*scene);
    if (const char* folder = std::getenv("DEADRISE_SCREENSHOTS")) {
        EXPECT_TRUE(renderer.screenshot(std::string(folder) + "/house-ad-emblem.png"));
    }
    const engine::Pixels shot = renderer.readPixels();

    const auto ads = game::HouseAds::Load(testing_support::shippedFolder());  // kept: the card lives in it
    const engine::HouseAdCard& card = ads->Cards().front();
    engine::SceneObject& emblem = Object("Emblem", "HouseAdCard");
    const glm::vec2 tower = engine::Widget::layoutOf(*emblem.findDescendant("Wall")).rect().center();
    EXPECT_TRUE(at(shot, tower).isNear(card.accent, 0.05f)) << "the tower's wall, between its windows";
    const glm::vec2 window = engine::Widget::layoutOf(*emblem.findDescendant("Window")).rect().center();
    EXPECT_TRUE(at(shot, window).isNear(card.ink, 0.05f)) << "a lit window";
    int walls = 0;
    for (const engine::SceneObject* child : emblem.children()) walls += child->name() == "Wall";
    EXPECT_EQ(walls, 3) << "a tower and its two wings";
}

}  // namespace
