// What may come into the saved game from a JSON file: everything the game writes, and nothing
// it could not load.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>

#include "commands/SavedGameImport.hpp"
#include "core/GameManager.hpp"
#include "core/SavedGameRules.hpp"
#include "support/GameStateFixture.hpp"
#include "support/TempDir.hpp"
#include "ui/UpgradePopup.hpp"

using engine::StoreEntry;
using game::SavedGameImport;

namespace {

// Returns the entries of a document that must come in. A refusal is recorded as a failure and
// gives an empty vector, so a caller that loops over documents goes on to the next. ADD_FAILURE is
// used because the fatal ASSERT macros work only in functions that return void.
std::vector<StoreEntry> accepted(const std::string& json) {
    auto result = SavedGameImport::fromJson(json);
    if (auto* refused = std::get_if<SavedGameImport::Refusal>(&result)) {
        ADD_FAILURE() << json << " was refused: " << refused->message;
        return {};
    }
    return std::get<std::vector<StoreEntry>>(result);
}

// The message of a refused document. One that came in gives "(accepted)" instead, so a comparison
// with the expected message fails with readable text and std::get cannot throw.
std::string refusalOf(const std::string& json) {
    auto result = SavedGameImport::fromJson(json);
    auto* refused = std::get_if<SavedGameImport::Refusal>(&result);
    return refused ? refused->message : "(accepted)";
}

}  // namespace

TEST(SavedGameImport, ASavedGameOfEveryKeyComesInWithItsTypes) {
    // "LanesQuantity" is 3 but Lane1Level is left out: a floor without a level of its own is no
    // reason to refuse. The two exact amounts are text, one with a fraction and one with an
    // exponent.
    const auto entries = accepted(R"({
        "Save": 2, "Seed": 499, "Money": 3, "Level": 4, "EXP": 55, "TrainingSteps": 7,
        "TrainingStep0": 1, "TrainingStep6": 0, "Time": "07.03.2024 18:05:09",
        "LanesQuantity": 3, "Lane0Level": 0, "Lane2Level": 12,
        "MoneyExact": "3000000000.25", "EXPExact": "1.5e+20"
    })");
    // The entries come back in key order, not in that of the document. Order is by character, so
    // "Lane2Level" precedes "LanesQuantity" (2 before s) and "TrainingStep6" precedes
    // "TrainingSteps".
    const std::vector<StoreEntry> expected{
        StoreEntry::ofInt("EXP", 55),
        StoreEntry::ofString("EXPExact", "1.5e+20"),
        StoreEntry::ofInt("Lane0Level", 0),
        StoreEntry::ofInt("Lane2Level", 12),
        StoreEntry::ofInt("LanesQuantity", 3),
        StoreEntry::ofInt("Level", 4),
        StoreEntry::ofInt("Money", 3),
        StoreEntry::ofString("MoneyExact", "3000000000.25"),
        StoreEntry::ofInt("Save", 2),
        StoreEntry::ofInt("Seed", 499),
        StoreEntry::ofString("Time", "07.03.2024 18:05:09"),
        StoreEntry::ofInt("TrainingStep0", 1),
        StoreEntry::ofInt("TrainingStep6", 0),
        StoreEntry::ofInt("TrainingSteps", 7),
    };
    EXPECT_EQ(entries, expected);
}

TEST(SavedGameImport, TheEndsOfEveryRangeComeIn) {
    // Each document carries "Save", without which it would be refused whatever else it holds. The
    // values sit on the edges: Lane299Level is the top floor of 300, 29.02.2024 is a real leap
    // day, and the 39-digit "MoneyExact" is the largest finite float, about 3.4028e38. One second
    // more than "1000000000000" is refused in the next test. A refusal is reported inside
    // accepted(), so its result is not needed here.
    for (const char* json : {
             R"({"Save": 2})",
             R"({"Save": 0, "Seed": 0, "TrainingSteps": 0, "LanesQuantity": 1, "Lane0Level": 500})",
             R"({"Save": 1, "Money": 0, "EXP": 2147483647, "Level": 0})",
             R"({"Save": 2, "Money": 2147483647, "EXP": 0, "Level": 1000})",
             R"({"Save": 2, "LanesQuantity": 300, "Lane299Level": 1})",
             R"({"Save": 2, "Time": "29.02.2024 23:59:59", "MoneyExact": "0", "EXPExact": "12"})",
             R"({"Save": 2, "MoneyExact": "340282346638528859811704183484516925440", "EXPExact": "3.4e38"})",
             R"({"Save": 2, "UniversalTime": "0", "LatestUniversalTime": "1000000000000"})",
             R"({"Save": 2, "Notation": 0})",
             R"({"Save": 2, "Notation": 1})",
             R"({"Save": 2, "PlayIncome": "0", "BossCountdown": 0})",
             R"({"Save": 2, "PlayIncome": "1250.5", "BossCountdown": 2147483647})",
         })
        accepted(json);
}

// Messages are compared in full, so a change of wording has to be made here too. Most documents
// hold one wrong key and no "Save", and still get the message about that key: a missing "Save" is
// reported only when nothing else is wrong, as with {"Money": 5000}.
TEST(SavedGameImport, WhatTheGameCannotUseIsRefusedNamingTheKey) {
    // Columns point at the character where reading fails: in "twelve" the t could begin "true", so
    // the w in column 13 is the first wrong one. 2147483648 is one past a 32-bit int; "Money" and
    // "Seed" answer it with their own range, "TrainingStep0" with the 32-bit one. "LanesQuantity"
    // is judged before the floors that depend on it, so "3" as text is named rather than
    // Lane2Level. A floor number too long for an integer is still a floor that does not exist,
    // while Lane01Level, with its leading zero, is no key.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"Money": 12,)", "not valid JSON (line 1, column 13)"},
        {"{\n  \"Money\": twelve\n}", "not valid JSON (line 2, column 13)"},
        {"", "not valid JSON (line 1, column 1)"},
        {R"([{"Save": 2}])", "not a JSON object of the saved game's keys but a list"},
        {R"("Save")", "not a JSON object of the saved game's keys but text"},
        // types
        {R"({"Money": "12"})", R"("Money" must be a whole number, not "12")"},
        {R"({"Money": 12.5})", R"("Money" must be a whole number, not 12.5)"},
        {R"({"Level": true})", R"("Level" must be a whole number, not true)"},
        {R"({"TrainingStep0": 2147483648})",
         R"("TrainingStep0" must be a whole number in the 32-bit range, not 2147483648)"},
        {R"({"Money": -2147483649})",
         R"("Money" must be from 0 to 2147483647 (a larger amount goes in "MoneyExact"), not -2147483649)"},
        {R"({"Money": 26000000000000})",
         R"("Money" must be from 0 to 2147483647 (a larger amount goes in "MoneyExact"), not 26000000000000)"},
        {R"({"Seed": 2147483648})", R"("Seed" must be from 0 to 2147483647, not 2147483648)"},
        {R"({"Time": 5})", R"("Time" must be text in the form "dd.MM.yyyy HH:mm:ss", not 5)"},
        {R"({"Time": "2024-03-07 18:05:09"})",
         R"("Time" must be a date and time in the form "dd.MM.yyyy HH:mm:ss", not "2024-03-07 18:05:09")"},
        {R"({"Time": "31.02.2024 18:05:09"})",
         R"("Time" must be a date and time in the form "dd.MM.yyyy HH:mm:ss", not "31.02.2024 18:05:09")"},
        {R"({"MoneyExact": 3000000000})", R"("MoneyExact" must be text holding a decimal number, not 3000000000)"},
        {R"({"MoneyExact": "lots"})", R"("MoneyExact" must be a finite decimal number, not "lots")"},
        {R"({"UniversalTime": 1718442000})",
         R"("UniversalTime" must be text holding whole seconds since 1970, not 1718442000)"},
        {R"({"UniversalTime": "-5"})",
         R"("UniversalTime" must be whole seconds since 1970 in decimal digits ("1718442000"), not "-5")"},
        {R"({"LatestUniversalTime": "1000000000001"})",
         R"("LatestUniversalTime" must be whole seconds since 1970 in decimal digits ("1718442000"), not "1000000000001")"},
        {R"({"LatestUniversalTime": "17184e5"})",
         R"("LatestUniversalTime" must be whole seconds since 1970 in decimal digits ("1718442000"), not "17184e5")"},
        {R"({"EXPExact": "1e999"})", R"("EXPExact" must be a finite decimal number, not "1e999")"},
        {R"({"EXPExact": "nan"})", R"("EXPExact" must be a finite decimal number, not "nan")"},
        {R"({"Notation": 2})", R"("Notation" must be 0 (short suffixes) or 1 (scientific notation), not 2)"},
        {R"({"Notation": "1"})", R"("Notation" must be a whole number, not "1")"},
        {R"({"EXPExact": " 12"})", R"("EXPExact" must be a finite decimal number, not " 12")"},
        // values the game cannot use
        {R"({"Save": 3})", R"("Save" must be 0, 1 or 2, not 3)"},
        {R"({"Save": -1})", R"("Save" must be 0, 1 or 2, not -1)"},
        {R"({"Seed": -1})", R"("Seed" must be from 0 to 2147483647, not -1)"},
        {R"({"LanesQuantity": 0})", R"("LanesQuantity" must be from 1 to 300, not 0)"},
        {R"({"LanesQuantity": 301})", R"("LanesQuantity" must be from 1 to 300, not 301)"},
        {R"({"LanesQuantity": 99999})", R"("LanesQuantity" must be from 1 to 300, not 99999)"},
        {R"({"LanesQuantity": 2147483647})", R"("LanesQuantity" must be from 1 to 300, not 2147483647)"},
        {R"({"LanesQuantity": 99999999999})", R"("LanesQuantity" must be from 1 to 300, not 99999999999)"},
        {R"({"LanesQuantity": "3", "Lane2Level": 1})", R"("LanesQuantity" must be a whole number, not "3")"},
        {R"({"LanesQuantity": 3, "Lane3Level": 1})",
         R"("Lane3Level" is for a floor that does not exist: "LanesQuantity" is 3 (floors 0 to 2))"},
        {R"({"Lane1Level": 1})",
         R"("Lane1Level" is for a floor that does not exist: without "LanesQuantity" there is 1 floor (floor 0))"},
        {R"({"Lane99999999999999999999999Level": 1})",
         R"("Lane99999999999999999999999Level" is for a floor that does not exist: without "LanesQuantity" there is 1 floor (floor 0))"},
        {R"({"Lane0Level": -1})", R"("Lane0Level" must be from 0 to 500, not -1)"},
        {R"({"Lane0Level": 501})", R"("Lane0Level" must be from 0 to 500, not 501)"},
        {R"({"Lane0Level": 2147483647})", R"("Lane0Level" must be from 0 to 500, not 2147483647)"},
        // money, experience and level: no debts, nothing beyond what the game adds up to or reaches
        {R"({"Money": -30000})",
         R"("Money" must be from 0 to 2147483647 (a larger amount goes in "MoneyExact"), not -30000)"},
        {R"({"EXP": -1})", R"("EXP" must be from 0 to 2147483647 (a larger amount goes in "EXPExact"), not -1)"},
        {R"({"Level": -1})", R"("Level" must be from 0 to 1000, not -1)"},
        {R"({"Level": 2147483600})", R"("Level" must be from 0 to 1000, not 2147483600)"},
        {R"({"MoneyExact": "-30000000054977000000000000000000000000"})",
         R"("MoneyExact" must be from 0 to 3.4e38, the most the game holds, not "-30000000054977000000000000000000000000...)"},
        {R"({"EXPExact": "3.5e38"})", R"("EXPExact" must be from 0 to 3.4e38, the most the game holds, not "3.5e38")"},
        {R"({"PlayIncome": "-3"})", R"("PlayIncome" must be from 0 to 3.4e38, the most the game holds, not "-3")"},
        {R"({"PlayIncome": 125})", R"("PlayIncome" must be text holding a decimal number of $ a second, not 125)"},
        {R"({"BossCountdown": -1})", R"("BossCountdown" must be from 0 to 2147483647 seconds, not -1)"},
        // the format's version, of any type the store never writes
        {R"({"Save": "3"})", R"("Save" must be a whole number, not "3")"},
        {R"({"Save": 3.5})", R"("Save" must be a whole number, not 3.5)"},
        {R"({"Save": 99999999999})", R"("Save" must be 0, 1 or 2, not 99999999999)"},
        {R"({"Money": 5000})",
         R"("Save" is missing: it is the saved game's format (2 for this build), and without it the game would take the file for no saved game and start a new one over it)"},
        {R"({})",
         R"("Save" is missing: it is the saved game's format (2 for this build), and without it the game would take the file for no saved game and start a new one over it)"},
        {R"({"TrainingSteps": 8})", R"("TrainingSteps" must be from 0 to 7, not 8)"},
        {R"({"TrainingSteps": -1})", R"("TrainingSteps" must be from 0 to 7, not -1)"},
        {R"({"TrainingStep7": 1})",
         R"("TrainingStep7" is not a tutorial step (they are TrainingStep0 to TrainingStep6))"},
        // keys the game never reads
        {R"({"Gold": 5})", R"("Gold" is not a key of the saved game)"},
        {R"({"Lane01Level": 5})", R"("Lane01Level" is not a key of the saved game)"},
        {R"({"Lane-1Level": 5})", R"("Lane-1Level" is not a key of the saved game)"},
        {R"({"TrainingStep+1": 1})", R"("TrainingStep+1" is not a key of the saved game)"},
        {R"({"save": 2})", R"("save" is not a key of the saved game)"},
        {"{\"Money\\nLevel\": 5}", R"("Money\nLevel" is not a key of the saved game)"},
        // what the JSON library would let through or fail on without naming the key
        {R"({"Money": 1e999})", R"("Money" holds a number beyond any range, 1e999)"},
        {R"({"Money": 5, "Level": 1, "Money": 7})", R"("Money" appears twice)"},
        {R"({"Money": [[[1]]]})", R"("Money" must be a whole number, not [[[1]]])"},
        {R"({"Money": )" + std::string(50000, '[') + std::string(50000, ']') + "}",
         R"("Money" is nested deeper than 64 levels)"},
        {std::string(50000, '[') + std::string(50000, ']'), "the document is nested deeper than 64 levels"},
    };
    // The document is printed with a failure, since many messages differ in a single number.
    for (const auto& [json, message] : cases) EXPECT_EQ(refusalOf(json), message) << json;
}

TEST(SavedGameImport, AValueInAMessageIsCutShort) {
    // The 500 digits are no date, so the value would be quoted in the message. About 70 characters
    // are fixed wording, which leaves fewer than 70 of the allowed 139 for the value and its dots.
    const std::string message = refusalOf(R"({"Time": ")" + std::string(500, '7') + R"("})");
    EXPECT_LT(message.size(), 140u) << message;
    EXPECT_NE(message.find("..."), std::string::npos) << message;
}

TEST(SavedGameImport, AFileIsReadAndARefusalNamesIt) {
    test::TempDir dir;
    const auto good = dir / "good.json";
    const auto bad = dir / "bad.json";
    std::ofstream(good) << R"({"Save": 2, "Money": 7})";
    std::ofstream(bad) << R"({"Save": 9})";

    auto read = SavedGameImport::fromFile(good);
    ASSERT_TRUE(std::holds_alternative<std::vector<StoreEntry>>(read));
    // "Save" counts as an entry like "Money": it is stored, not just checked.
    EXPECT_EQ(std::get<std::vector<StoreEntry>>(read).size(), 2u);

    // The path stands in front of the message that the same text would get from fromJson. A file
    // that is not there and a folder have messages of their own, because neither yields text to
    // parse.
    const std::vector<std::pair<std::filesystem::path, std::string>> cases{
        {bad, bad.string() + R"(: "Save" must be 0, 1 or 2, not 9)"},
        {dir / "none.json", (dir / "none.json").string() + ": cannot be read (No such file or directory)"},
        {dir.path(), dir.path().string() + ": a folder, not a file"},
    };
    for (const auto& [path, message] : cases) {
        auto result = SavedGameImport::fromFile(path);
        // ASSERT rather than EXPECT, because std::get on the next line throws if the file was
        // accepted after all.
        ASSERT_TRUE(std::holds_alternative<SavedGameImport::Refusal>(result)) << path;
        EXPECT_EQ(std::get<SavedGameImport::Refusal>(result).message, message);
    }
}

// What the game writes must come back in by its own import, whatever its clock says: a clock
// set beyond 2262 stands at the last second a time point holds instead of wrapping around to
// a time before 1970.
class OwnSaveImportTest : public game_test::GameStateFixture {};

TEST_F(OwnSaveImportTest, TheGamesOwnSaveComesInAtAnyClock) {
    using std::chrono::seconds;
    // 12551387420 seconds lie in the year 2367, beyond the roughly 9223372036 that a signed 64-bit
    // count of nanoseconds holds, so the saved time stays at 9223372035. The third clock is the
    // same distance before 1970; its nullptr means that no particular time is expected, only that
    // the save comes back in.
    const struct {
        const char* name;
        engine::Clock::TimePoint now;
        const char* universalTime;
    } clocks[] = {
        {"2024", engine::Clock::fromUnixTime(1718442000, 0), "1718442000"},
        {"the year 2367", engine::Clock::fromUnixTime(12551387420, 0), "9223372035"},
        {"before 1677", engine::Clock::fromUnixTime(-12551387420, 0), nullptr},
    };
    for (const auto& c : clocks) {
        SCOPED_TRACE(c.name);
        // The clock is set before the game starts, so the whole session, with the save it writes,
        // runs at this time.
        clock.set(c.now);
        StartGame();
        PlayFrames(1);
        // Twice 3e38 would be 6e38, more than a float holds (about 3.4e38). The saved amount must
        // stay finite and within the range the import accepts, or a very rich player could not
        // bring the game back.
        game->ChangeMoneyAmount(3e38);
        game->ChangeMoneyAmount(3e38);  // the most the game adds up to
        CloseGame();
        if (c.universalTime) {
            EXPECT_EQ(store->getString("UniversalTime"), c.universalTime);
        }
        // The rules are asked about the store itself first. If this holds and the import below
        // still refuses, the trouble lies in the way through JSON and not in the values.
        EXPECT_EQ(game::SavedGameRules::ProblemIn(*store), std::nullopt);

        // Starting from object() makes even an empty store give {} and not null. The type of each
        // entry decides how it is written, because the import is strict about it: "Money" as text
        // or "MoneyExact" as a number would be refused.
        nlohmann::json exported = nlohmann::json::object();
        for (const StoreEntry& entry : store->entries()) {
            if (entry.type() == StoreEntry::Type::Int)
                exported[entry.key] = entry.intValue();
            else
                exported[entry.key] = entry.stringValue();
        }
        accepted(exported.dump());
    }
}

// The game's own cap on a floor's rank is a rank its saves may hold.
TEST(SavedGameImport, TheHighestRankThePopupSellsComesIn) {
    // The popup's cap may be lower than the rules allow, but not higher, or a floor upgraded to
    // the end would make a save that is refused.
    EXPECT_LE(game::UpgradePopup::MaxUpgradeLevel, game::SavedGameRules::MaxUpgradeLevel);
    // Without "LanesQuantity" there is one floor, so floor 0 is the one that can carry the rank
    // here.
    accepted(R"({"Save": 2, "Lane0Level": )" + std::to_string(game::UpgradePopup::MaxUpgradeLevel) + "}");
}
