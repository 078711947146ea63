// Where a remembered window may open: on one of today's displays, its whole title bar and most of
// it in view, at a size the display can show; and where it opens otherwise.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>
#include <vector>

#include "platform/drawing/WindowPlacement.hpp"
#include "support/CaseName.hpp"

using engine::ScreenArea;
using engine::WindowPlacement;

namespace {

// A laptop's display and, to its right, a taller monitor that may have been unplugged.
const ScreenArea kLaptop{{0, 0}, {1366, 768}};
// Positions grow downward, so this display begins 200 above the laptop's top and reaches down to y
// = 1000. Its x runs from 1366 to 3286. A negative y can therefore be a good place for a window
// here.
const ScreenArea kMonitor{{1366, -200}, {1920, 1200}};
// The display a window was left on without a window manager: F11 and back made it 1280 x 1100 at
// +370,+70, and a 1280-wide desktop showed it 370 px off its right edge.
const ScreenArea kNarrowDesktop{{0, 0}, {1280, 1200}};
// The right edge is at 370 + 1280 = 1650, past the narrow desktop's 1280 but within a display 1920
// wide.
const WindowPlacement kLeftByF11{{370, 70}, {1280, 1100}};

struct PlacementCase {
    std::string name;
    WindowPlacement remembered;
    std::vector<ScreenArea> displays;
    // True when the placement comes back unchanged, false when the answer is nullopt. It is never
    // moved or resized here; that is left to opening.
    bool kept;
};

// Found by the test library through the argument's namespace, so it has to stay in the same one as
// PlacementCase.
void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

class WindowPlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacementTest, IsKeptOnlyWhereADisplayShowsIt) {
    const PlacementCase& c = GetParam();
    const auto shown = WindowPlacement::onDisplays(c.remembered, c.displays);
    if (c.kept)
        EXPECT_EQ(shown, c.remembered);
    else
        EXPECT_EQ(shown, std::nullopt);
}

// Several cases sit right at a limit. Of a height of 700, three quarters is 525: from y = 243 on a
// display 768 high exactly 525 are in view, from 244 one less. TallerThanTheDisplay has 80 percent
// in view and is refused for its size. AcrossTwoDisplays has its title bar split, 166 pixels on
// one and 374 on the other, so neither shows it whole. At the ends of the int range, position plus
// size does not fit in an int.
INSTANTIATE_TEST_SUITE_P(
    WindowPlacement, WindowPlacementTest,
    testing::Values(PlacementCase{"OnTheOnlyDisplay", {{400, 30}, {400, 700}}, {kLaptop}, true},
                    PlacementCase{"FullscreenToo", {{400, 30}, {400, 700}, true}, {kLaptop}, true},
                    PlacementCase{"OnTheSecondMonitor", {{2000, 40}, {540, 960}}, {kLaptop, kMonitor}, true},
                    PlacementCase{
                        "HigherThanTheLaptopOnTheTallerMonitor", {{1400, -150}, {540, 960}}, {kLaptop, kMonitor}, true},
                    PlacementCase{"AcrossTwoDisplays", {{1200, 40}, {540, 700}}, {kLaptop, kMonitor}, false},
                    PlacementCase{"OnAMonitorUnplugged", {{2000, 40}, {540, 960}}, {kLaptop}, false},
                    PlacementCase{"NoDisplayAtAll", {{0, 0}, {540, 960}}, {}, false},
                    PlacementCase{"TallerThanTheDisplay", {{0, 0}, {540, 960}}, {kLaptop}, false},
                    PlacementCase{"SmallerThanAnyoneCanUse", {{10, 10}, {100, 200}}, {kLaptop}, false},
                    PlacementCase{"TitleBarAboveTheScreen", {{10, -5}, {400, 700}}, {kLaptop}, false},
                    PlacementCase{"TopEdgeAtTheBottom", {{10, 740}, {400, 700}}, {kLaptop}, false},
                    PlacementCase{"AlmostAllOffTheLeft", {{-350, 10}, {400, 700}}, {kLaptop}, false},
                    PlacementCase{"HalfOffTheLeft", {{-200, 10}, {400, 700}}, {kLaptop}, false},
                    PlacementCase{"AgainstTheLeftEdge", {{0, 10}, {400, 700}}, {kLaptop}, true},
                    PlacementCase{"ThreeQuartersAboveTheBottom", {{10, 243}, {400, 700}}, {kLaptop}, true},
                    PlacementCase{"LessThanThreeQuartersAboveTheBottom", {{10, 244}, {400, 700}}, {kLaptop}, false},
                    PlacementCase{"LeftByF11OffTheRightEdge", kLeftByF11, {kNarrowDesktop}, false},
                    PlacementCase{"LeftByF11OnAWideDesktop", kLeftByF11, {{{0, 0}, {1920, 1200}}}, true},
                    PlacementCase{"AtTheEndsOfTheIntRange", {{INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}}, {kLaptop}, false},
                    PlacementCase{"NegativeSize", {{10, 10}, {-400, -700}}, {kLaptop}, false}),
    test::CaseName{});

TEST(WindowPlacement, TheDefaultIsCentredAndShrinksOnASmallDisplay) {
    const WindowPlacement large = WindowPlacement::centred({{0, 0}, {1920, 1080}}, {540, 960});
    // Half the space left over on each axis: (1920 - 540) / 2 = 690 and (1080 - 960) / 2 = 60.
    EXPECT_EQ(large, (WindowPlacement{{690, 60}, {540, 960}}));
    const WindowPlacement small = WindowPlacement::centred(kLaptop, {540, 960});
    EXPECT_LT(small.size.y, 768);
    // Both sides shrink together to keep the shape of the window. Whole pixels make the ratio
    // slightly inexact, hence the tolerance.
    EXPECT_NEAR(static_cast<float>(small.size.x) / static_cast<float>(small.size.y), 540.0f / 960.0f, 0.01f);
    EXPECT_EQ(small.position, (kLaptop.size - small.size) / 2);
    EXPECT_TRUE(WindowPlacement::onDisplays(small, std::vector{kLaptop})) << "the default opens as it is";
    const WindowPlacement onMonitor = WindowPlacement::centred(kMonitor, {540, 960});
    // The display's own position has to be added, or the window would open on the laptop: (1366 +
    // 690, -200 + 120) = (2056, -80).
    EXPECT_EQ(onMonitor.position, kMonitor.position + (kMonitor.size - onMonitor.size) / 2);
}

TEST(WindowPlacement, AWindowNotWellInViewOpensCentredOnTheDisplayThatShowedMostOfIt) {
    const std::vector<ScreenArea> both{kLaptop, kMonitor};
    const WindowPlacement usualOnLaptop = WindowPlacement::centred(kLaptop, {540, 960});
    struct Case {
        const char* name;
        // Empty when there is nothing to restore, which opens the usual size on the first display
        // of the list.
        std::optional<WindowPlacement> remembered;
        std::vector<ScreenArea> displays;
        WindowPlacement opens;
    };
    // A window that fits its display but is badly placed keeps its size and is centred: (1366 -
    // 400) / 2 = 483 and (768 - 700) / 2 = 34. One that is too large, too small or on no display
    // gets the usual size. The window at x = 1300 has 66 pixels of its width on the laptop and 474
    // on the monitor, so it is centred on the monitor. The fullscreen flag survives even when
    // position and size are replaced.
    const Case cases[] = {
        {"kept where it was", WindowPlacement{{400, 30}, {400, 700}}, {kLaptop}, {{400, 30}, {400, 700}}},
        {"nothing remembered", std::nullopt, both, usualOnLaptop},
        {"left by F11 off the edge: centred at its size", kLeftByF11, {kNarrowDesktop}, {{0, 50}, {1280, 1100}}},
        {"half off the left: centred at its size",
         WindowPlacement{{-200, 10}, {400, 700}},
         {kLaptop},
         {{483, 34}, {400, 700}}},
        {"mostly on the monitor", WindowPlacement{{1300, -150}, {540, 960}}, both, {{2056, -80}, {540, 960}}},
        {"too tall for its display: the usual size", WindowPlacement{{0, 0}, {540, 960}}, {kLaptop}, usualOnLaptop},
        {"on a monitor unplugged", WindowPlacement{{2000, 40}, {540, 960}}, {kLaptop}, usualOnLaptop},
        {"too small to use", WindowPlacement{{-5000, 10}, {100, 200}}, {kLaptop}, usualOnLaptop},
        {"fullscreen still",
         WindowPlacement{{-5000, 10}, {540, 960}, true},
         {kLaptop},
         {usualOnLaptop.position, usualOnLaptop.size, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowPlacement::opening(c.remembered, c.displays, {540, 960}), c.opens) << c.name;
}

}  // namespace
