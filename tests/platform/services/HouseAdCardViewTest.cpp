// The house ad's card as it is drawn: the card's colours over the whole screen, every shipped
// card's texts whole in their boxes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/HouseAds.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/services/HouseAdCardView.hpp"
#include "platform/services/HouseAdService.hpp"
#include "support/DrawingFixture.hpp"

namespace {

using drawing_test::at;
using engine::Color;

class HouseAdCardViewTest : public drawing_test::DrawingTest {
protected:
    // Puts a service in the fixture's scene and initialises it with the silent listener. In Skip
    // mode an ad is ready at once and ends by itself, so a test can show one straight away without
    // waiting or clicking.
    engine::HouseAdService& Service(const std::vector<engine::HouseAdCard>& cards) {
        auto& service = scene.createObject("HouseAds").addComponent<engine::HouseAdService>(
            engine::HouseAdMode::Skip, engine::HouseAdService::Timings{}, cards);
        service.initialise("4170823", listener);
        return service;
    }
    // The service needs a listener to report to, but these tests look only at the picture, so its
    // callbacks do nothing.
    struct : engine::AdListener {
        void onAdReady(const std::string&) override {}
        void onAdError(const std::string&) override {}
        void onAdStart(const std::string&) override {}
        void onAdFinish(const std::string&, engine::AdResult) override {}
    } listener;
};

TEST_F(HouseAdCardViewTest, TheCardCoversTheScreenInItsColours) {
    const auto ads = game::HouseAds::Load();
    const auto& cards = ads->Cards();
    engine::HouseAdService& service = Service(cards);
    // An overlay with a sorting order of its own shares the scene with the ad, so the card is
    // drawn with a competitor present.
    scene.createObject("Hud").addComponent<engine::Overlay>().sortingOrder = 20;  // the game's topmost
    service.show("rewardedVideo");
    // The card goes up in the frame after show, so a step is needed before the picture is taken.
    scene.step(1.0f / 60.0f);
    const engine::Pixels shot = frame();
    // Saves the picture for viewing when the variable is set; the checks do not depend on it.
    if (const char* folder = std::getenv("DEADRISE_SCREENSHOTS")) shot.savePng(std::string(folder) + "/house-ad.png");

    const engine::HouseAdCard& card = cards.front();
    EXPECT_TRUE(at(shot, {6.0f, 480.0f}).isNear(card.background)) << "the card's background, edge to edge";
    EXPECT_TRUE(at(shot, {534.0f, 400.0f}).isNear(card.background));
    // The emblem's tower, in the accent colour, in the upper middle of the card.
    const glm::vec2 tower = engine::Widget::layoutOf(*service.view().root().findDescendant("Wall")).rect().center();
    // Looks along a vertical line through the wall's centre, from 60 above to 60 below in steps of
    // 4, and is content with one accent-coloured point. A single sample could land on a detail
    // drawn in another colour.
    bool accentNearTower = false;
    for (float dy = -60.0f; dy <= 60.0f && !accentNearTower; dy += 4.0f)
        accentNearTower = at(shot, tower + glm::vec2(0.0f, dy)).isNear(card.accent, 0.05f);
    EXPECT_TRUE(accentNearTower);

    // Switches the view straight to its watched state, without running the countdown, so the next
    // picture shows CLOSE.
    service.view().showWatched();
    const engine::Pixels watched = frame();
    if (const char* folder = std::getenv("DEADRISE_SCREENSHOTS")) watched.savePng(std::string(folder) + "/house-ad-watched.png");
    // Sampled 100 to the left of the button's centre, to hit its face and not the lettering in the
    // middle.
    const glm::vec2 close = engine::Widget::layoutOf(service.view().close().object()).rect().center();
    EXPECT_TRUE(at(watched, close + glm::vec2(-100.0f, 0.0f)).isNear(card.accent, 0.05f)) << "CLOSE, in the accent";
}

TEST_F(HouseAdCardViewTest, EveryShippedCardFitsItsTextsWhole) {
    const auto ads = game::HouseAds::Load();
    const auto& cards = ads->Cards();
    engine::HouseAdService& service = Service(cards);
    // The service picks the cards in turn by itself, so each show brings up the next one. The loop
    // variable only names the card in failure messages; the texts checked are the ones in the
    // view.
    for (const engine::HouseAdCard& card : cards) {
        service.show("rewardedVideo");
        scene.step(1.0f / 60.0f);
        for (const char* part : {"Title", "Tagline", "Body", "Footer", "Status"}) {
            engine::SceneObject& object = *service.view().root().findDescendant(part);
            auto& text = *object.getComponent<engine::Text>();
            // Asks for the fit in the box the layout really gave the part. Text can fail in two
            // ways: cut short, or shrunk below a font size of 18.
            const auto& fit = text.fit(drawing_test::sharedFonts(), engine::Widget::layoutOf(object).rect().size());
            EXPECT_FALSE(fit.shortened) << card.title << ": " << part << " \"" << text.text << "\" is cut short";
            EXPECT_GE(fit.fontSize, 18) << card.title << ": " << part << " shrinks to be unreadable";
        }
        scene.step(3.0f);  // the scripted viewer skips
    }
}

}  // namespace
