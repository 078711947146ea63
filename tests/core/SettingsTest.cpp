/*
 * Checks that the settings asset is read field by field and that a file the game cannot use ends
 * in an AssetError naming file and field. One table pairs each scalar key with its accessor and
 * constructor value; the tests of the defaults, the key mapping and the growth factors all walk
 * through it. The bad files are mostly the shipped asset with one thing changed, so that a single
 * fault can be the cause of the error. A new setting has to be added to the table and to the
 * number of fields expected below.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Settings.hpp"
#include "platform/store/DataAssets.hpp"
#include "support/AssetField.hpp"
#include "support/CaseName.hpp"
#include "support/ShippedAsset.hpp"
#include "support/ShippedAssets.hpp"
#include "support/TempAssetFolder.hpp"

using engine::AssetError;
using engine::DataAssets;
using game::Settings;
using nlohmann::json;
using testing_support::TempAssetFolder;

namespace {

using SettingsField = test::AssetField<Settings>;

// Every scalar field: its key in the asset, its accessor and its constructor value.
// The vector field ZombieSpawnDisplaycement is checked on its own.
const std::vector<SettingsField>& scalarFields() {
    // Built once and returned by reference, so the entries keep their order and addresses between
    // calls. The key test depends on the order, as it numbers the fields while writing and again
    // while reading. The whole-number settings go through small lambdas that turn them into
    // floats, so that one accessor type fits the table.
    static const std::vector<SettingsField> fields = {
        // First, so that the distinct values below give it 1: a share is at most 1.
        {"BossLossPrizeShare", &Settings::BossLossPrizeShare, 0},
        {"SavePeriod", &Settings::SavePeriod, 10},
        {"SoloZombieSpawnDelay", &Settings::SoloZombieSpawnDelay, 20},
        {"RunningManEventDelay", &Settings::RunningManEventDelay, 120},
        {"BossAccessTimerDelay", &Settings::BossAccessTimerDelay, 60},
        {"BossAccessTimer", &Settings::BossAccessTimer, 900},
        {"NumberOfStartingLanes", [](const Settings& s) { return float(s.NumberOfStartingLanes()); }, 1},
        {"ZombieSpeed", &Settings::ZombieSpeed, 0},
        {"ZombieSpeedBossRoom", &Settings::ZombieSpeedBossRoom, 0},
        {"ZombieRewardLifetime", &Settings::ZombieRewardLifetime, 0.5f},
        {"LaneSpacing", &Settings::LaneSpacing, 2.5f},
        {"BulletLifetime", &Settings::BulletLifetime, 0.1f},
        {"ZombieAmbientSoundIntervals", &Settings::ZombieAmbientSoundIntervals, 5},
        {"WelcomeBackAfter", &Settings::WelcomeBackAfter, 60},
        {"OfflineIncomeFactor", &Settings::OfflineIncomeFactor, 0.25f},
        {"BossEventDuration", &Settings::BossEventDuration, 60},
        {"BossEventDurationPer5Levels", &Settings::BossEventDurationPer5Levels, 30},
        {"BossEventMaximumDuration", &Settings::BossEventMaximumDuration, 180},
        {"BossWinPrizeSeconds", &Settings::BossWinPrizeSeconds, 0},
        {"ChasePrizeSeconds", &Settings::ChasePrizeSeconds, 0},
        {"SiegeBuildingPayFactor", &Settings::SiegeBuildingPayFactor, 0},
        {"ZombiesAmount", [](const Settings& s) { return float(s.ZombiesAmount()); }, 0},
        {"ZombiesHP", &Settings::ZombiesHP, 0},
        {"ZombiesReward", &Settings::ZombiesReward, 0},
        {"CopDamage", &Settings::CopDamage, 0},
        {"UpgradeCost", &Settings::UpgradeCost, 0},
        {"ZombiesSpawnDelay", &Settings::ZombiesSpawnDelay, 0},
        {"CopAttackDelay", &Settings::CopAttackDelay, 0},
        {"ZombiesHPGrowthLane", &Settings::ZombiesHPGrowthLane, 0},
        {"ZombiesRewardGrowthLane", &Settings::ZombiesRewardGrowthLane, 0},
        {"CopDamageGrowthLane", &Settings::CopDamageGrowthLane, 0},
        {"CopAttackDelayGrowthLane", &Settings::CopAttackDelayGrowthLane, 0},
        {"UpgradeCostGrowthLane", &Settings::UpgradeCostGrowthLane, 0},
        {"ZombiesHPGrowthLevel", &Settings::ZombiesHPGrowthLevel, 0},
        {"ZombiesRewardGrowthLevel", &Settings::ZombiesRewardGrowthLevel, 0},
        {"CopDamageGrowthLevel", &Settings::CopDamageGrowthLevel, 0},
        {"CopAttackDelayGrowthLevel", &Settings::CopAttackDelayGrowthLevel, 0},
        {"UpgradeCostGrowthLevel", &Settings::UpgradeCostGrowthLevel, 0},
        {"NewLanePrice", &Settings::NewLanePrice, 1000},
        {"NewLanePriceGrowth", &Settings::NewLanePriceGrowth, 1.15f},
        {"LevelsPerLane", [](const Settings& s) { return float(s.LevelsPerLane()); }, 5},
        {"EXPForLevel", &Settings::EXPForLevel, 300},
        {"EXPForLevelGrowth", &Settings::EXPForLevelGrowth, 1.1f},
        {"LevelUpReward", &Settings::LevelUpReward, 10},
        {"LevelUpRewardGrowth", &Settings::LevelUpRewardGrowth, 1.1f},
    };
    return fields;
}

// Factors that must be above zero in the shipped asset. Ten of these start at 0 in the
// constructor, so for them a positive value also shows that it came from the file.
const char* const growthFactors[] = {
    "ZombiesHPGrowthLane",       "ZombiesRewardGrowthLane", "CopDamageGrowthLane",      "CopAttackDelayGrowthLane",
    "UpgradeCostGrowthLane",     "ZombiesHPGrowthLevel",    "ZombiesRewardGrowthLevel", "CopDamageGrowthLevel",
    "CopAttackDelayGrowthLevel", "UpgradeCostGrowthLevel",  "NewLanePriceGrowth",       "EXPForLevelGrowth",
    "LevelUpRewardGrowth",
};

// An unknown key records a failure and gives 0, which also fails the caller's check for a value
// above zero; a misspelt name in the list above cannot pass unnoticed.
float valueOf(const Settings& settings, const std::string& key) {
    for (const SettingsField& field : scalarFields()) {
        if (key == field.key) return field.read(settings);
    }
    ADD_FAILURE() << "no field " << key;
    return 0;
}

}  // namespace

TEST(Settings, ConstructorGivesTheDesignersStartingValues) {
    const Settings settings;
    for (const SettingsField& field : scalarFields())
        EXPECT_EQ(field.read(settings), field.constructorValue) << field.key;
    EXPECT_EQ(settings.ZombieSpawnDisplaycement(), glm::vec2(0, 0));
    // The exact comparison is intended: 1.15 has no exact binary form, so the value must be the
    // very float the compiler makes of 1.15f, not one reached by arithmetic.
    EXPECT_EQ(settings.NewLanePriceGrowth(), 1.15f) << "the nearest float to 1.15";
}

TEST(Settings, EveryKeyReachesItsOwnAccessor) {
    // A distinct value per field shows any two fields read from one key or swapped.
    json asset = json::object();
    // The fields get 1, 2, 3 and so on up to 45 in table order. All are whole, so the integer
    // settings accept them, and small enough for floats to hold exactly, so EXPECT_EQ is fair.
    float value = 1;
    for (const SettingsField& field : scalarFields()) asset[field.key] = value++;
    // 0.25 and -0.75 are exact in binary, and their different signs and sizes show x and y being
    // swapped.
    asset["ZombieSpawnDisplaycement"] = {{"x", 0.25}, {"y", -0.75}};

    const Settings settings = Settings::FromJson(asset, "Settings.json");
    // Counting starts again from 1 and relies on the table being walked in the same order as when
    // the asset was filled.
    value = 1;
    for (const SettingsField& field : scalarFields()) EXPECT_EQ(field.read(settings), value++) << field.key;
    // Read here as an int, without the conversion to float that the table makes.
    EXPECT_EQ(settings.NumberOfStartingLanes(), asset["NumberOfStartingLanes"].get<int>());
    EXPECT_EQ(settings.ZombieSpawnDisplaycement(), glm::vec2(0.25f, -0.75f));
}

TEST(Settings, TheShippedAssetLoadsWithEveryGrowthFactorSet) {
    const std::shared_ptr<const Settings> settings = Settings::Load(testing_support::shippedFolder());
    // Stops the test at a null pointer, which the lines below would dereference.
    ASSERT_TRUE(settings);
    for (const char* factor : growthFactors) EXPECT_GT(valueOf(*settings, factor), 0.0f) << factor;
    EXPECT_GE(settings->NumberOfStartingLanes(), 1);
    EXPECT_GE(settings->ZombiesAmount(), 1);
}

TEST(Settings, NotesAreSkipped) {
    json asset = test::shippedAsset("Settings");
    // The leading underscore is what makes this a note. The same entry under a plain unknown name
    // would be an error, as the MisspeltField case shows.
    asset["_anything"] = {{"a", "note"}};
    EXPECT_NO_THROW(Settings::FromJson(asset, "Settings.json"));
}

TEST(Settings, EachMissingFieldIsNamed) {
    const json complete = test::shippedAsset("Settings");
    int fields = 0;
    for (const auto& [key, value] : complete.items()) {
        // Notes are skipped because an asset without them is still complete and would raise no
        // error.
        if (key.starts_with('_')) continue;
        ++fields;
        // A fresh copy each time, so exactly one field is missing and the error can only name that
        // one.
        json asset = complete;
        asset.erase(key);
        try {
            // The path is given only to be repeated in the error; the JSON is already parsed and
            // no such file has to exist.
            Settings::FromJson(asset, "/game/Settings.json");
            ADD_FAILURE() << "no error without " << key;
        } catch (const AssetError& error) {
            EXPECT_EQ(error.field(), key);
            EXPECT_EQ(error.file(), "/game/Settings.json");
        }
    }
    // The 45 scalar fields and the one vector. Without this count the loop would also pass on an
    // asset that had lost some fields, or on an empty one.
    EXPECT_EQ(fields, 46);
}

struct BadSettings {
    const char* name;
    // A function rather than a text, so the shipped asset is read when the test runs and not while
    // the cases are being registered.
    std::function<std::string()> text;  // the whole file
    const char* field;                  // named by the error ("" for the file as a whole)
};

// Prints the name and the field instead of the file's text, which in one case is about 100000
// characters long.
void PrintTo(const BadSettings& c, std::ostream* out) { *out << c.name << ": names \"" << c.field << '"'; }

class SettingsBadAsset : public testing::TestWithParam<BadSettings> {};

TEST_P(SettingsBadAsset, IsAnErrorNamingFileAndField) {
    TempAssetFolder folder;
    // An empty text means that no file is written at all, which is how the MissingFile case comes
    // about.
    if (const std::string text = GetParam().text(); !text.empty()) folder.write("Settings", text);
    try {
        Settings::Load(folder.assets());
        FAIL() << "no error";
    } catch (const AssetError& error) {
        EXPECT_EQ(error.file(), folder.fileOf("Settings"));
        EXPECT_EQ(error.field(), GetParam().field);
        // The message itself must name the file too, since a log shows only the text and not the
        // error's fields.
        EXPECT_NE(std::string(error.what()).find(folder.fileOf("Settings")), std::string::npos) << error.what();
    }
}

namespace {
std::function<std::string()> shippedWith(const char* key, json value) {
    // Key and value are captured by copy because the function runs long after shippedWith has
    // returned. Setting the key replaces an existing field or adds a new one, so the same helper
    // also makes the misspelt extra field.
    return [key, value] {
        json asset = test::shippedAsset("Settings");
        asset[key] = value;
        return asset.dump();
    };
}
}  // namespace

// A number beyond a double and a key given twice are written as raw text, since a json object
// could not hold either and dump them again. Both files lack the other fields, yet the error must
// name SavePeriod. The 50000 nested brackets have to end in an ordinary error too, not in an
// exhausted stack. The last group has the right types but values out of range, such as a period of
// 0 or 2.5 levels per floor.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsBadAsset,
    testing::Values(
        BadSettings{"MissingFile", [] { return std::string(); }, ""},
        BadSettings{"BadJson", [] { return std::string("{ \"SavePeriod\": 10,"); }, ""},
        BadSettings{"NotAnObject", [] { return std::string("[10, 20]"); }, ""},
        BadSettings{"MissingField",
                    [] {
                        // The rest of the asset stays complete, so CopDamage is the only field the
                        // error can name.
                        json a = test::shippedAsset("Settings");
                        a.erase("CopDamage");
                        return a.dump();
                    },
                    "CopDamage"},
        BadSettings{"StringForFloat", shippedWith("SavePeriod", "10"), "SavePeriod"},
        BadSettings{"ALossPayingMoreThanAWin", shippedWith("BossLossPrizeShare", 1.5), "BossLossPrizeShare"},
        BadSettings{"FractionForInt", shippedWith("NumberOfStartingLanes", 1.5), "NumberOfStartingLanes"},
        BadSettings{"BoolForInt", shippedWith("ZombiesAmount", true), "ZombiesAmount"},
        BadSettings{"NumberForVector", shippedWith("ZombieSpawnDisplaycement", 0.4), "ZombieSpawnDisplaycement"},
        BadSettings{"VectorWithoutY", shippedWith("ZombieSpawnDisplaycement", {{"x", 0}}),
                    "ZombieSpawnDisplaycement.y"},
        BadSettings{"MisspeltField", shippedWith("SavePeriodd", 10), "SavePeriodd"},
        BadSettings{"NumberBeyondADouble", [] { return std::string(R"({"SavePeriod": 1e999})"); }, "SavePeriod"},
        BadSettings{"FieldTwice", [] { return std::string(R"({"SavePeriod": 10, "SavePeriod": 20})"); }, "SavePeriod"},
        BadSettings{"NestedTooDeep",
                    [] { return "{\"SavePeriod\": " + std::string(50000, '[') + std::string(50000, ']') + "}"; },
                    "SavePeriod"},
        // values the game cannot use
        BadSettings{"NoSavePeriod", shippedWith("SavePeriod", 0), "SavePeriod"},
        BadSettings{"NegativeSavePeriod", shippedWith("SavePeriod", -10), "SavePeriod"},
        BadSettings{"ZombiesWithoutHealth", shippedWith("ZombiesHP", 0), "ZombiesHP"},
        BadSettings{"NoStartingFloor", shippedWith("NumberOfStartingLanes", 0), "NumberOfStartingLanes"},
        BadSettings{"MoreStartingFloorsThanASaveHolds", shippedWith("NumberOfStartingLanes", 2000),
                    "NumberOfStartingLanes"},
        BadSettings{"NegativeZombies", shippedWith("ZombiesAmount", -1), "ZombiesAmount"},
        BadSettings{"NoShotInterval", shippedWith("CopAttackDelay", 0), "CopAttackDelay"},
        BadSettings{"GrowthFactorZero", shippedWith("CopDamageGrowthLane", 0), "CopDamageGrowthLane"},
        BadSettings{"NoFloorSpacing", shippedWith("LaneSpacing", 0), "LaneSpacing"},
        BadSettings{"NoExperienceCurve", shippedWith("EXPForLevel", 0), "EXPForLevel"},
        BadSettings{"FloorsWithoutALevel", shippedWith("LevelsPerLane", 0), "LevelsPerLane"},
        BadSettings{"FractionOfALevelPerFloor", shippedWith("LevelsPerLane", 2.5), "LevelsPerLane"},
        BadSettings{"NegativePrice", shippedWith("UpgradeCost", -1), "UpgradeCost"},
        BadSettings{"WelcomeBackBeforeLeaving", shippedWith("WelcomeBackAfter", -1), "WelcomeBackAfter"},
        BadSettings{"WelcomeBackAfterAWord", shippedWith("WelcomeBackAfter", "a minute"), "WelcomeBackAfter"}),
    test::CaseName{});
