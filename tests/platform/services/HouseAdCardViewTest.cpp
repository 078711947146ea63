// The house ad's card as it is drawn: the card's colours over the whole screen, every shipped
// card's texts whole in their boxes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/HouseAds.hpp"
#include "platform/overlay/Button.hpp"
#include "platform/overlay/Text.hpp"
#include "platform/overlay/Widget.hpp"
#include "platform/services/HouseAdCardView.hpp"
#include "platform/services/HouseAdEmblem.hpp"
#include "platform/services/HouseAdService.hpp"
#include "support/DrawingFixture.hpp"
#include "support/ShippedAssets.hpp"

namespace {

using drawing_test::at;
using engine::Color;

class HouseAdCardViewTest : public drawing_test::DrawingTest {
protected:
    // Puts one service in the fixture's scene and initialises it, so a test can call show at once.
    // The mode is Skip, which needs no clicks: each ad ends by itself once enough frames have been
    // stepped.
    engine::HouseAdService& Service(const std::vector<engine::HouseAdCard>& cards) {
        auto& service = scene.createObject("HouseAds")
                            .addComponent<engine::HouseAdService>(engine::HouseAdMode::Skip,
                                                                  engine::HouseAdService::Timings{}, cards);
        service.initialise("4170823", listener);
        return service;
    }
    // The scripted viewer skips halfway through the countdown, frame by frame.
    void SkipTheAd() {
        // 180 frames of 1/60 s make 3 s, which has to outlast half of the default countdown. With
        // a longer default the ad would still be up when a test asks for the next one.
        for (int frame = 0; frame < 180; ++frame) scene.step(1.0f / 60.0f);
    }
    // The service has to have a listener, but these tests look only at the card, so the notices
    // are dropped.
    struct : engine::AdListener {
        void onAdReady(const std::string&) override {}
        void onAdError(const std::string&) override {}
        void onAdStart(const std::string&) override {}
        void onAdFinish(const std::string&, engine::AdResult) override {}
    } listener;
};

TEST_F(HouseAdCardViewTest, TheCardCoversTheScreenInItsColours) {
    const auto ads = game::HouseAds::Load(testing_support::shippedFolder());
    const auto& cards = ads->Cards();
    engine::HouseAdService& service = Service(cards);
    scene.createObject("Hud").addComponent<engine::Overlay>().sortingOrder = 20;  // the game's topmost
    service.show("rewardedVideo");
    // The request takes effect in the frame, so the card is there to be drawn only after a step.
    scene.step(1.0f / 60.0f);
    const engine::Pixels shot = frame();
    // With the variable unset getenv gives null and no picture is written; set, it names the
    // folder that receives the PNG.
    if (const char* folder = std::getenv("DEADRISE_SCREENSHOTS")) shot.savePng(std::string(folder) + "/house-ad.png");

    const engine::HouseAdCard& card = cards.front();
    // One point near the left edge and one near the right, since a card narrower than the screen
    // could still pass a check at the middle.
    EXPECT_TRUE(at(shot, {6.0f, 480.0f}).isNear(card.background)) << "the card's background, edge to edge";
    EXPECT_TRUE(at(shot, {534.0f, 400.0f}).isNear(card.background));
    const glm::vec2 emblem = engine::Widget::layoutOf(*service.view().root().findDescendant("Emblem")).rect().center();
    EXPECT_TRUE(at(shot, emblem).isNear(card.background)) << "no emblem handed in: its box stays empty";

    // In Skip mode the scripted viewer leaves before the countdown ends, so the watched state is
    // set on the view directly.
    service.view().showWatched();
    const engine::Pixels watched = frame();
    if (const char* folder = std::getenv("DEADRISE_SCREENSHOTS"))
        watched.savePng(std::string(folder) + "/house-ad-watched.png");
    // The box is read from the layout, not written here as numbers, so the check follows the
    // button if it is moved.
    const glm::vec2 close = engine::Widget::layoutOf(service.view().close().object()).rect().center();
    // The sample lies 100 units left of the button's centre, so the button must stay more than 200
    // wide for the point to fall on it.
    EXPECT_TRUE(at(watched, close + glm::vec2(-100.0f, 0.0f)).isNear(card.accent, 0.05f)) << "CLOSE, in the accent";
}

// The program draws the emblem: the card hands it its box once, and each card's colours as the
// card is shown.
TEST_F(HouseAdCardViewTest, TheEmblemHandedInIsBuiltInItsBoxAndDressedForEachCard) {
    // The record is kept outside the emblem because the emblem is moved into the service as a
    // unique_ptr; the test goes on reading the record after that.
    struct Recorded {
        std::vector<std::string> boxes;       // the name of each box it was built in
        std::vector<std::string> dressedFor;  // the title of each card it was dressed for
        glm::vec2 size{0.0f};
    } recorded;
    struct RecordingEmblem : engine::HouseAdEmblem {
        explicit RecordingEmblem(Recorded& into) : recorded(into) {}
        void build(engine::Scene&, engine::Widget& box) override {
            recorded.boxes.push_back(box.object().name());
            recorded.size = box.size;
        }
        void dress(const engine::HouseAdCard& card) override { recorded.dressedFor.push_back(card.title); }
        Recorded& recorded;
    };
    // Only the titles differ, and they are all that the record needs to tell the two cards apart.
    const std::vector<engine::HouseAdCard> cards{{"FIRST", "", "", "", {}, {}, {}}, {"SECOND", "", "", "", {}, {}, {}}};
    auto& service =
        scene.createObject("HouseAds")
            .addComponent<engine::HouseAdService>(engine::HouseAdMode::Skip, engine::HouseAdService::Timings{}, cards,
                                                  std::make_unique<RecordingEmblem>(recorded));
    service.initialise("4170823", listener);
    EXPECT_EQ(recorded.boxes, std::vector<std::string>{"Emblem"}) << "built once, with the card";
    EXPECT_EQ(recorded.size, engine::HouseAdCardView::emblemSize);
    EXPECT_TRUE(recorded.dressedFor.empty()) << "nothing to dress for before a card is shown";
    // Each round has to run its ad to the end: the service shows one ad at a time, so without the
    // skip the second request would not bring up the second card.
    for (int shown = 0; shown < 2; ++shown) {
        service.show("rewardedVideo");
        scene.step(1.0f / 60.0f);
        SkipTheAd();
    }
    // One entry for each show, in the order of the cards. A dress call on every frame would repeat
    // the titles.
    EXPECT_EQ(recorded.dressedFor, (std::vector<std::string>{"FIRST", "SECOND"}));
}

TEST_F(HouseAdCardViewTest, EveryShippedCardFitsItsTextsWhole) {
    const auto ads = game::HouseAds::Load(testing_support::shippedFolder());
    const auto& cards = ads->Cards();
    engine::HouseAdService& service = Service(cards);
    // The service starts at the first card and takes the next at each show, so the loop's card is
    // the one on screen as long as each round shows exactly once.
    for (const engine::HouseAdCard& card : cards) {
        service.show("rewardedVideo");
        scene.step(1.0f / 60.0f);
        // Stops the test if the loop and the service fall out of step; the fits below would
        // otherwise be reported under the wrong card's name.
        ASSERT_EQ(service.view().root().findDescendant("Title")->getComponent<engine::Text>()->text, card.title);
        // These are the names of the view's objects, so a rename there has to be followed here.
        for (const char* part : {"Title", "Tagline", "Body", "Footer", "Status"}) {
            engine::SceneObject& object = *service.view().root().findDescendant(part);
            auto& text = *object.getComponent<engine::Text>();
            // Fits the text to the size its box has in the layout, and yields both the font size
            // chosen and whether words had to be cut.
            const auto& fit = text.fit(drawing_test::sharedFonts(), engine::Widget::layoutOf(object).rect().size());
            EXPECT_FALSE(fit.shortened) << card.title << ": " << part << " \"" << text.text << "\" is cut short";
            // A text may shrink to fit, but no further than size 18: 18 passes and 17 fails.
            EXPECT_GE(fit.fontSize, 18) << card.title << ": " << part << " shrinks to be unreadable";
        }
        // Ends this ad so that the next round's show takes the next card.
        SkipTheAd();
    }
}

}  // namespace
