// pacing.md as a designer reads it, from runs' summaries made by hand.
#include <gtest/gtest.h>

#include "sim/PacingReport.hpp"

using game::PacingReport;
using game::RunSummary;

namespace {

// A run open from start to end with purchases at 20 s and 40 s, so its last wait begins at 40 s.
// The policy is left at its default, which the report heads as greedy.
RunSummary played(double hours, double seconds) {
    RunSummary run;
    run.hours = hours;
    run.playedSeconds = seconds;
    run.openSeconds = seconds;
    run.purchases = {20, 40};
    return run;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

// The frames of 72 hours sum to a hair more than 72 hours: still 72 rows of waits.
TEST(PacingReport, TheWaitTableHasARowForEachHourPlayed) {
    const std::string report = PacingReport::Markdown({played(72, 72 * 3600.0 + 0.0135)}, false);
    // The newline ties the match to a row's first cell, so a 72 elsewhere in the report can't
    // count.
    EXPECT_TRUE(has(report, "\n| 72 |")) << report;
    EXPECT_FALSE(has(report, "\n| 73 |")) << report;
    EXPECT_TRUE(has(report, "1 run of 72 h, seeds"));
}

TEST(PacingReport, ThePoliciesComeInTheOrderAsked) {
    RunSummary human = played(1, 3600);
    human.policy = game::BotPolicy::Human;
    const std::string report = PacingReport::Markdown({human, played(1, 3600)}, false);
    // A missing human section would give npos, the largest position, and fail here as well.
    EXPECT_LT(report.find("## human:"), report.find("## greedy:")) << report;
}

TEST(PacingReport, AStoppedRunSaysHowLongItPlayed) {
    // 3723 s reads 1:02:03 and 3730 s reads 1:02:10, the two ends of the range in the heading.
    // Both runs are past 3600 s, so a second hour is begun and gets its row.
    RunSummary first = played(10, 3723);
    first.stopped = true;
    RunSummary second = played(10, 3730);
    second.stopped = true;
    second.number = 2;
    const std::string report = PacingReport::Markdown({first, second}, true);
    EXPECT_TRUE(has(report, "2 runs of 10 h asked, stopped after 1:02:03 to 1:02:10, seeds")) << report;
    EXPECT_TRUE(has(report, "\n| 2 |"));
    EXPECT_FALSE(has(report, "\n| 3 |")) << "two hours begun, not ten";
}

TEST(PacingReport, TheHoursACasualPlayerStaysAwayReadClosed) {
    RunSummary casual = played(3 + 300.0 / 3600, 3 * 3600.0 + 300);
    casual.policy = game::BotPolicy::Casual;
    // Two visits of 300 s at 0 h and 3 h leave hours 2 and 3 without any open time.
    casual.sessions = {{0, 300}, {3 * 3600.0, 3 * 3600.0 + 300}};
    casual.openSeconds = 600;
    const std::string report = PacingReport::Markdown({casual}, false);
    EXPECT_TRUE(has(report, "only the time the game is open counts")) << report;
    EXPECT_TRUE(has(report, "\n| 2 | closed |")) << report;
    EXPECT_TRUE(has(report, "\n| 3 | closed |"));
    EXPECT_TRUE(has(report, "\n| 4 | 9:20 |")) << "from 40 s: 260 s of the first visit and 300 s of the second";
    // A run without sessions counts as open throughout, so the word must not turn up in its
    // report.
    EXPECT_FALSE(has(PacingReport::Markdown({played(1, 3600)}, false), "closed"));
}

// What came in while the room was shown, as a rate, only once the room was shown long enough to
// measure one.
TEST(PacingReport, TheBuildingsEarningsInTheRoomAreARateOverTheRoomsTime) {
    // An empty line stands for a room shown too briefly: neither sentence about earnings may
    // appear.
    struct Case {
        double seconds;
        double earned;
        std::string line;
    };
    // One frame of 1/60 s that brought in 910 / 60 would read as $ 910 a second, so no rate is
    // given. 2400 over 120 s gives the $ 20 of the last case.
    for (const Case& c :
         {Case{0.0, 0.0, "The boss room was never entered."}, Case{1.0 / 60, 910.0 / 60, ""},
          Case{120.0, 0.0, "The building stands still during a boss fight: nothing came in while the room was shown."},
          Case{120.0, 2400.0,
               "The building goes on earning during a boss fight: $ 20 a second while the room was shown."}}) {
        SCOPED_TRACE(c.line);
        RunSummary run = played(1, 3600);
        run.secondsInBossRoom = c.seconds;
        run.earnedInBossRoom = c.earned;
        const std::string report = PacingReport::Markdown({run}, false);
        if (!c.line.empty()) {
            EXPECT_TRUE(has(report, c.line)) << report;
        }
        // Checked both ways: the sentence must be there when the case names it and absent in the
        // other cases.
        EXPECT_EQ(has(report, "The building goes on earning"), has(c.line, "goes on earning")) << report;
        EXPECT_EQ(has(report, "stands still"), has(c.line, "stands still")) << report;
    }
}
