// The game executable as a player or a script meets it: its options, its answers to bad input,
// its data folder and its screenshots.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/input/InputScript.hpp"
#include "support/FileContents.hpp"
#include "support/RunDeadrise.hpp"
#include "support/ShippedAsset.hpp"
#include "support/TempDir.hpp"

namespace fs = std::filesystem;
using test::readAll;
using test::runDeadrise;

// Runs the built executable the way a user would and checks exit code, printed text and the files
// left behind. The codes tell failures apart: 2 for a command line it cannot parse, 1 for
// settings, folders or a display it cannot use, 0 for a finished run. Tests that get as far as a
// data folder use a temporary one of their own, and those about broken assets also point --assets
// at a folder they fill themselves, so no run depends on another.
TEST(Deadrise, HelpListsTheOptions) {
    const auto run = runDeadrise({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--headless", "--seconds", "--fixed-dt", "--data-dir", "--screenshot", "--ads MODE",
                               "stall", "instant", "save show", "save export FILE", "save import FILE", "analytics"})
        EXPECT_NE(run.output.find(option), std::string::npos) << option;
}

// Holds the help text against the script reader's own key list, so a key added to the reader but
// not to --help fails here. The comparison goes one way: a name that only the help mentions is not
// noticed.
TEST(Deadrise, HelpSaysWhereTheAssetsComeFromAndNamesEveryKeyAScriptCanPress) {
    const std::string help = runDeadrise({"--help"}).output;
    EXPECT_NE(help.find("../share/deadrise/assets"), std::string::npos) << help;
    EXPECT_EQ(help.find("built in"), std::string::npos) << "the assets are files, read from a folder";

    // The script reader lists the keys it knows when it meets one it does not.
    const std::string refused = engine::InputScript::parse("1 key nope", "taps.txt").error;
    // The refusal ends in "known: " with a comma-separated list and a closing bracket. The 7 is
    // the length of "known: ", so the substring starts at the first key and stops before the last
    // ')'.
    const std::size_t listed = refused.find("known: ");
    ASSERT_NE(listed, std::string::npos) << refused;
    std::istringstream known(refused.substr(listed + 7, refused.rfind(')') - listed - 7));

    // The help lists its keys in brackets after the "key escape" example, so both brackets are
    // searched from there and earlier ones in the text are passed over.
    const std::size_t keyLine = help.find("key escape");
    ASSERT_NE(keyLine, std::string::npos) << help;
    const std::size_t open = help.find('(', keyLine), close = help.find(')', keyLine);
    // The help may wrap its list over several lines; turning commas and line breaks into spaces
    // lets the stream split it into plain words.
    std::string keysText = help.substr(open + 1, close - open - 1);
    for (char& c : keysText)
        if (c == ',' || c == '\n') c = ' ';
    std::istringstream helpWords(keysText);
    const std::set<std::string> named{std::istream_iterator<std::string>(helpWords), {}};
    // std::ws drops the blank after each comma, so "a, b" yields "a" and "b", not " b", which the
    // set would not contain.
    for (std::string key; std::getline(known >> std::ws, key, ',');)
        EXPECT_TRUE(named.count(key)) << "--help does not name the key '" << key << "': " << keysText;
}

TEST(Deadrise, ABadCommandLineSaysWhatIsWrongAndExitsWith2) {
    const auto run = runDeadrise({"--fly"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("unknown option '--fly'"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--help"), std::string::npos) << "the usage hint follows";
    EXPECT_EQ(runDeadrise({"--seconds", "soon"}).exitCode, 2);
    // The other options are valid here, which leaves the ad mode as the one thing to refuse. Only
    // the start of the list of modes is matched, so its first two names and their order are fixed
    // by this test.
    const auto ads = runDeadrise({"--headless", "--seconds", "1", "--ads", "sometimes"});
    EXPECT_EQ(ads.exitCode, 2);
    EXPECT_NE(ads.output.find("--ads needs one of house, never"), std::string::npos) << ads.output;
}

TEST(Deadrise, BrokenSettingsNameTheFileAndFieldAndExitWith1) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& file)> write;
        const char* field;  // expected in the message, or empty
    };
    const std::vector<Case> cases{
        {"no file", [](const fs::path&) {}, ""},
        {"bad JSON", [](const fs::path& f) { std::ofstream(f) << "{ \"SavePeriod\": 10,"; }, ""},
        {"a missing field",
         [](const fs::path& f) {
             // Starts from the shipped settings and spoils one field, so the message can only be
             // about that field. The same holds for the wrong type below.
             auto s = test::shippedAsset("Settings");
             s.erase("ZombiesHP");
             std::ofstream(f) << s.dump();
         },
         "ZombiesHP"},
        {"a wrong type",
         [](const fs::path& f) {
             auto s = test::shippedAsset("Settings");
             s["ZombiesAmount"] = "four";
             std::ofstream(f) << s.dump();
         },
         "ZombiesAmount"},
    };
    for (const Case& c : cases) {
        // Fresh folders for each case: the assets folder holds Settings.json at most, and nothing
        // else, when the game starts.
        test::TempDir assets, data;
        c.write(assets / "Settings.json");
        const auto run = runDeadrise(
            {"--headless", "--seconds", "0.1", "--assets", assets.path().string(), "--data-dir", data.path().string()});
        EXPECT_EQ(run.exitCode, 1) << c.what << "\n" << run.output;
        EXPECT_NE(run.output.find((assets / "Settings.json").string()), std::string::npos) << c.what << "\n"
                                                                                           << run.output;
        EXPECT_NE(run.output.find(c.field), std::string::npos) << c.what << "\n" << run.output;
        // A crash that the shell reports in the output must not pass for an orderly refusal.
        EXPECT_EQ(run.output.find("Segmentation"), std::string::npos);
    }
}

TEST(Deadrise, ADataFolderThatCannotBeMadeIsNamedAndExitsWith1) {
    test::TempDir dir;
    std::ofstream(dir / "afile") << "not a folder";
    // A path below a regular file cannot be created by any user, root included, so the test does
    // not depend on who runs it.
    const fs::path impossible = dir / "afile" / "saves";
    const auto run = runDeadrise({"--headless", "--seconds", "0.1", "--data-dir", impossible.string()});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(impossible.string()), std::string::npos) << run.output;
}

TEST(Deadrise, AnUnreadableSaveIsMovedAsideAndANewGameStarts) {
    test::TempDir data;
    // One byte repeated cannot be a database, since an SQLite file begins with a fixed header
    // text.
    const std::string garbage(4096, '\x5a');
    std::ofstream(data / "savegame.db", std::ios::binary) << garbage;
    const auto run = runDeadrise({"--headless", "--seconds", "0.1", "--data-dir", data.path().string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    bool keptAside = false;
    // Only the start of the new name is fixed; whatever follows the dash is left to the game. The
    // content is compared whole, so a truncated or altered copy fails.
    for (const auto& entry : fs::directory_iterator(data.path()))
        if (entry.path().filename().string().find("savegame.db.unreadable-") == 0)
            keptAside = readAll(entry.path()) == garbage;
    EXPECT_TRUE(keptAside) << "the old file is kept, byte for byte, under a name that says so";
    EXPECT_NE(run.output.find("unreadable"), std::string::npos) << "the developer log warns: " << run.output;
}

TEST(Deadrise, HeadlessRunWritesAScreenshotOfTheScene) {
    test::TempDir data;
    const fs::path shot = data / "shot.png";
    const auto run = runDeadrise(
        {"--headless", "--seconds", "1", "--data-dir", data.path().string(), "--screenshot", shot.string()});
    // Stops here on a failed run, since no picture could then be expected at that path.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The loaded surface belongs to the test, which has to free it; the null check comes first
    // because the size checks read through the pointer.
    SDL_Surface* image = IMG_Load(shot.string().c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 540);
    EXPECT_EQ(image->h, 960);
    SDL_FreeSurface(image);
    EXPECT_TRUE(fs::exists(data / "savegame.db")) << "a new game's store is made in the data folder";
}

// The mode has to come back in the log line, as in "House ads for game 4170823 (stall)", which
// shows that the option was taken over and not just accepted. The id is written out here, so a
// build with another id fails all six modes.
TEST(Deadrise, EveryAdModeRunsTheHouseAdsUnderTheBuildsGameId) {
    for (const char* mode : {"house", "never", "fail", "skip", "stall", "instant"}) {
        test::TempDir data;
        const auto run =
            runDeadrise({"--headless", "--seconds", "0.2", "--ads", mode, "--data-dir", data.path().string()});
        EXPECT_EQ(run.exitCode, 0) << mode << "\n" << run.output;
        EXPECT_NE(run.output.find(std::string("House ads for game 4170823 (") + mode + ")"), std::string::npos)
            << run.output;
    }
}

TEST(Deadrise, BrokenHouseAdCardsNameTheFileAndFieldAndExitWith1) {
    test::TempDir assets, data;
    // These three are copied unchanged, so the spoiled cards are the only fault put into the
    // folder.
    for (const char* name : {"Settings.json", "Bonuses.json", "BuildSettings.json"})
        fs::copy_file(fs::path(DEADRISE_SOURCE_ASSETS) / name, assets / name);
    nlohmann::json cards = nlohmann::json::parse(std::ifstream(fs::path(DEADRISE_SOURCE_ASSETS) / "HouseAds.json"));
    // Only the first card is spoiled, and the message has to give the whole path to the field,
    // with cards counted from 0.
    cards["Cards"][0]["Accent"] = "crimson";
    std::ofstream(assets / "HouseAds.json") << cards.dump();
    const auto run = runDeadrise(
        {"--headless", "--seconds", "0.1", "--assets", assets.path().string(), "--data-dir", data.path().string()});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find((assets / "HouseAds.json").string()), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Cards[0].Accent"), std::string::npos) << run.output;
}

TEST(Deadrise, WithoutADisplayTheWindowModeSaysSoInOneLine) {
    test::TempDir data;
    const auto run = runDeadrise({"--seconds", "0.1", "--data-dir", data.path().string()});
    EXPECT_EQ(run.exitCode, 1);
    // Searched for anywhere in the output, so log lines may come before it; the next test is
    // stricter about that.
    EXPECT_NE(run.output.find("no display to open a window on; run without one: ./play --headless --seconds 10"),
              std::string::npos)
        << run.output;
}

TEST(Deadrise, OnAMachineWithNoDesktopTheWindowModeSaysOnlyItsOwnLine) {
    test::TempDir data;
    const auto run = test::runDeadriseWithoutDisplay({"--seconds", "0.1", "--data-dir", data.path().string()});
    EXPECT_EQ(run.exitCode, 1);
    // rfind with position 0 can match only at the very start, so this is a "starts with" check:
    // one library warning printed earlier makes it fail.
    EXPECT_EQ(run.output.rfind("deadrise: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is "
                               "set); run without one: ./play --headless --seconds 10",
                               0),
              0u)
        << "nothing comes before the game's own line: " << run.output;
    // The check above says nothing about what follows the game's line; this one rules out a
    // complaint about that variable anywhere in the output.
    EXPECT_EQ(run.output.find("XDG_RUNTIME_DIR"), std::string::npos) << run.output;
}
