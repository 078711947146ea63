// The analytics events as the game sends them: the real scene headless, with the game's own
// sink writing analytics.jsonl into a temporary data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "analytics/FacebookManager.hpp"
#include "assembly/GameContext.hpp"
#include "assembly/GameScene.hpp"
#include "core/GameManager.hpp"
#include "core/Settings.hpp"
#include "floors/LaneGenerator.hpp"
#include "platform/base/Log.hpp"
#include "support/ScopedEnvironmentVariable.hpp"
#include "support/ShippedAssets.hpp"
#include "support/UiFlowFixture.hpp"
#include "ui/UIManager.hpp"

using engine::Log;
using game::FacebookManager;

namespace {

// The fixture's clock: 1 June 2025, 09:00 UTC.
constexpr const char* kTime = R"("time":"2025-06-01T09:00:00.000Z")";
// A complete line as it stands in the file. The tests compare whole lines, so the order of keys
// and the spacing count too.
const std::string kActivation = std::string("{") + kTime + R"(,"activation":true})";

// Takes the part after the time, without braces: "name":"X" becomes an object holding the
// fixture's time and then that name.
std::string Event(const std::string& nameValueAndParameters) {
    return std::string("{") + kTime + "," + nameValueAndParameters + "}";
}

// Reads the events back from the file, so the tests cover what is really written and not only what
// was asked for.
class FacebookManagerTest : public test::UiFlowFixture {
protected:
    // Opens the file anew on each call. One that does not exist yet gives an empty list, which the
    // tests use as "nothing sent so far".
    std::vector<std::string> Lines() const {
        std::ifstream in(analytics.file());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // The lines written since the game opened (the start's activation left out).
    std::vector<std::string> LinesSinceOpen() const {
        std::vector<std::string> lines = Lines();
        // The smaller of the two counts keeps the erase inside the list: with 3 lines at the
        // opening and only 1 now, it removes 1 instead of running past the end.
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(linesAtOpen_, lines.size())));
        return lines;
    }
    void OpenGame(const std::vector<engine::StoreEntry>& saved = {}) {
        Open(saved);
        // Counted after the scene has opened. Tests about the activation itself use Open and Lines
        // instead, since this would hide it.
        linesAtOpen_ = Lines().size();
    }
    FacebookManager& Manager() const { return *FacebookManager::Instance(*scene); }

private:
    std::size_t linesAtOpen_ = 0;
};

TEST_F(FacebookManagerTest, ALevelUpFromFourSendsTheNewLevelFive) {
    OpenGame(Saved(0, 4));
    game::UIManager::Instance(*scene)->Values().LevelUp();
    // Comparing the whole list also proves that nothing else was sent along with the event.
    EXPECT_EQ(LinesSinceOpen(),
              (std::vector<std::string>{Event(R"("name":"LevelUp","value":1.0,"parameters":{"New Level":5.0})")}));
    EXPECT_TRUE(logged.contains(Log::Level::Info, "LevelUp: New Level 5"));
}

TEST_F(FacebookManagerTest, BuyingAFloorSendsOpenLaneWithTheNumberOfFloors) {
    // A delay this long keeps the cops' fire, and with it the money from kills, out of the test.
    settings = SettingsWith(R"({"CopAttackDelay": 1000})");
    // The base price grown once, cut to a whole number. The game is opened with just this amount
    // and no more.
    const int price = static_cast<int>(settings->NewLanePrice() * settings->NewLanePriceGrowth());
    OpenGame(Saved(price, 5));
    Tap(ScreenOf(*game::LaneGenerator::Instance(*scene)->LockedLane()->findDescendant("UnlockButton")));
    // Confirms the purchase first, so that a missing event cannot be confused with a tap that
    // bought nothing.
    ASSERT_EQ(game::LaneGenerator::Instance(*scene)->Lanes().size(), 2u);
    // The number of floors is written as the integer 2, whereas the level above is written as 5.0.
    EXPECT_EQ(LinesSinceOpen(),
              (std::vector<std::string>{Event(R"("name":"OpenLane","value":1.0,"parameters":{"New Lane":2})")}));
    EXPECT_TRUE(logged.contains(Log::Level::Info, "OpenLane: New Lane 2"));
}

TEST_F(FacebookManagerTest, NoAdReadySendsOneEventWithTheSourceTheLanguageAndTheTimeZoneInHours) {
    // These three take precedence over LANG when the message language is chosen, so they are
    // cleared to let the German setting below decide whatever the machine's own environment holds.
    test::ScopedEnvironmentVariable all("LC_ALL", std::nullopt);
    test::ScopedEnvironmentVariable messages("LC_MESSAGES", std::nullopt);
    test::ScopedEnvironmentVariable language("LANGUAGE", std::nullopt);
    test::ScopedEnvironmentVariable lang("LANG", "de_DE.UTF-8");
    // POSIX counts offsets westwards, so 3:30 means 3.5 h behind UTC. Summer time runs from March
    // to November and covers the fixture's June date: -3.5 + 1 = -2.5. The half hour also shows
    // that the fraction survives.
    test::ScopedEnvironmentVariable zone("TZ", "NST3:30NDT,M3.2.0,M11.1.0");  // summer: 2.5 h behind
    OpenGame();
    FacebookManager::FailAd(*scene, "AirDrop");
    EXPECT_EQ(
        LinesSinceOpen(),
        (std::vector<std::string>{Event(
            R"("name":"Cant show ad","value":1.0,"parameters":{"source":"AirDrop","Language":"German","Timezone":-2.5})")}));
    EXPECT_TRUE(logged.contains(Log::Level::Info, "Cant show ad: AirDrop"));
}

TEST_F(FacebookManagerTest, AWatchedAdSendsTheWishlistEventThenAdShownBothWithItsSource) {
    OpenGame();
    // One call writes two events, and their order in the file is part of the check.
    FacebookManager::Ad(*scene, "InstantMoney");
    EXPECT_EQ(LinesSinceOpen(),
              (std::vector<std::string>{
                  Event(R"("name":"fb_mobile_add_to_wishlist","value":1.0,"parameters":{"source":"InstantMoney"})"),
                  Event(R"("name":"Ad shown","value":1.0,"parameters":{"source":"InstantMoney"})"),
              }));
    EXPECT_TRUE(logged.contains(Log::Level::Info, "fb_mobile_add_to_wishlist: InstantMoney"));
    EXPECT_TRUE(logged.contains(Log::Level::Info, "Ad shown: InstantMoney"));
}

TEST_F(FacebookManagerTest, TheServiceReportsTheStartOnceReadyTheNextChangeReportsASecondActivationAndNoMore) {
    Open();
    EXPECT_TRUE(analytics.isInitialised());
    EXPECT_EQ(Lines(), std::vector<std::string>{kActivation}) << "the service started and reported one activation";
    // The start's own activation leaves the flag down. It is raised by a later change of focus or
    // pause.
    EXPECT_FALSE(Manager().isActivated);

    // Losing the focus counts as a change just as gaining it does, and this one is reported at
    // once because the service is already running.
    scene->notifyApplicationFocus(false);
    EXPECT_TRUE(Manager().isActivated);
    EXPECT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines().back(), kActivation);

    // Three further changes, both kinds and both directions, must add no line now that the flag is
    // up.
    scene->notifyApplicationPause(true);
    scene->notifyApplicationFocus(true);
    scene->notifyApplicationPause(false);
    Play(1.0f);
    EXPECT_EQ(Lines().size(), 2u) << "no further activations in this run";
}

TEST_F(FacebookManagerTest, AChangeBeforeTheServiceHasStartedAsksForItAgainAndEachRequestReportsOnce) {
    scene = std::make_unique<engine::Scene>();
    // Built by hand instead of through Open, so that the test can step in before the first frame
    // has run.
    game::GameScene::build(*scene, game::GameContext{testing_support::shippedAssets(settings), store, dir.path(), clock,
                                                     nullptr, &analytics});
    scene->notifyApplicationFocus(true);  // before the first frame: the service is still starting
    EXPECT_TRUE(Lines().empty()) << "nothing comes from inside the request";
    scene->step(kFrame);
    // One line for the request made at the start and one for the change of focus, both held back
    // until the service came up in this frame.
    EXPECT_EQ(Lines(), (std::vector<std::string>{kActivation, kActivation}));
    // The earlier change came before the service was ready, so it did not use up the one report.
    // The pause below still sends its own, the third line, and raises the flag.
    EXPECT_FALSE(Manager().isActivated);
    scene->notifyApplicationPause(true);
    EXPECT_EQ(Lines().size(), 3u);
    EXPECT_TRUE(Manager().isActivated);
}

TEST_F(FacebookManagerTest, AnUnwritableLogCostsOneWarningAndTheGameGoesOn) {
    // A folder of that name makes every attempt to open the file for writing fail.
    std::filesystem::create_directory(analytics.file());  // a folder where the file should be
    // Cleared before the game opens, because the start's activation may already bring the warning.
    logged.clear();
    OpenGame(Saved(0, 4));
    // This and the next two calls ask for four events, since a watched ad sends two, yet the
    // warning may appear only once.
    game::UIManager::Instance(*scene)->Values().LevelUp();
    FacebookManager::FailAd(*scene, "DoubleDamage");
    FacebookManager::Ad(*scene, "DoubleDamage");
    const float money = game::GameManager::Money(*scene);
    Play(3.0f);
    EXPECT_GT(game::GameManager::Money(*scene), money) << "the cops fire and the kills pay";
    // Counted line by line, as a search for the text alone could not tell one warning from
    // several.
    std::size_t warnings = 0;
    for (const Log::Line& line : logged.lines())
        if (line.level == Log::Level::Warning &&
            line.text.find("Analytics events cannot be written") != std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, 1u);
    EXPECT_TRUE(logged.contains(Log::Level::Info, "Ad shown: DoubleDamage"))
        << "the developer log still has the events";
}

}  // namespace
