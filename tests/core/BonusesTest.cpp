/*
 * Checks that the bonus settings load from their JSON asset with the values the constructor also
 * gives, and that unusable assets are refused. fields() is the shared table: each row ties a JSON
 * key to its accessor and to the expected number, and the first two tests walk it. The
 * faulty-asset test starts from the shipped JSON, spoils one thing, writes it to a temporary
 * folder and loads it back, so the one change accounts for the error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Bonuses.hpp"
#include "platform/store/AssetError.hpp"
#include "support/AssetField.hpp"
#include "support/ShippedAsset.hpp"
#include "support/ShippedAssets.hpp"
#include "support/TempAssetFolder.hpp"

using engine::AssetError;
using game::Bonuses;
using nlohmann::json;
using testing_support::TempAssetFolder;

namespace {

using BonusField = test::AssetField<Bonuses>;

// A new numeric setting with an accessor belongs here, and the tests that walk the table then
// cover it. InstantMoney has no row, so the tests set or compare it separately through the raw
// JSON.
const std::vector<BonusField>& fields() {
    static const std::vector<BonusField> all = {
        {"DoubleDamage", &Bonuses::DoubleDamage, 60},
        {"DoubleIncome", &Bonuses::DoubleIncome, 60},
        {"BonusSpawnTimer", &Bonuses::BonusSpawnTimer, 45},
        {"BonusFallingSpeed", &Bonuses::BonusFallingSpeed, 3},
        {"DoubleIncomeSpawnTimer", &Bonuses::DoubleIncomeSpawnTimer, 100},
        {"InstantMoneySpawnTimer", &Bonuses::InstantMoneySpawnTimer, 150},
    };
    return all;
}

}  // namespace

// The expected number is compared with two sources, a default-constructed Bonuses and the shipped
// file, so changing either one alone fails here.
TEST(Bonuses, TheShippedAssetKeepsTheDesignersStartingValues) {
    const std::shared_ptr<const Bonuses> shipped = Bonuses::Load(testing_support::shippedFolder());
    const Bonuses constructed;
    for (const BonusField& field : fields()) {
        EXPECT_EQ(field.read(constructed), field.constructorValue) << field.key;
        EXPECT_EQ(field.read(*shipped), field.constructorValue) << field.key;
    }
    EXPECT_EQ(test::shippedAsset("Bonuses")["InstantMoney"], 60) << "a minute of passive income";
}

TEST(Bonuses, EveryKeyReachesItsOwnAccessor) {
    json asset = json::object();
    float value = 1;
    // Each key gets a different number, 1 to 6 in table order, so two keys wired to each other's
    // accessors would show up. Equal numbers would hide such a swap.
    for (const BonusField& field : fields()) asset[field.key] = value++;
    asset["InstantMoney"] = value;
    // A key with a leading underscore loads without error, whereas the unknown key DoubleDamge in
    // the next test is refused.
    asset["_note"] = "skipped";
    const Bonuses bonuses = Bonuses::FromJson(asset, "Bonuses.json");
    value = 1;
    for (const BonusField& field : fields()) EXPECT_EQ(field.read(bonuses), value++) << field.key;
}

TEST(Bonuses, AFaultyAssetIsAnErrorNamingFileAndField) {
    struct Case {
        const char* name;
        std::function<void(json&)> spoil;
        const char* field;
    };
    // DoubleDamge is added beside the correct DoubleDamage, so the error has to name the unknown
    // key rather than a missing one. In the last row 715827883 x 3 = 2147483649, just past the
    // largest 32-bit int, 2147483647.
    const std::vector<Case> cases = {
        {"MissingField", [](json& a) { a.erase("BonusSpawnTimer"); }, "BonusSpawnTimer"},
        {"StringForNumber", [](json& a) { a["DoubleIncome"] = "60"; }, "DoubleIncome"},
        {"MisspeltField", [](json& a) { a["DoubleDamge"] = 60; }, "DoubleDamge"},
        {"NotAnObject",
         [](json& a) {
             a = json::array({60, 60});
         },
         ""},
        {"IconsThatNeverFall", [](json& a) { a["BonusFallingSpeed"] = 0; }, "BonusFallingSpeed"},
        {"AnIconEveryFrame", [](json& a) { a["BonusSpawnTimer"] = -1; }, "BonusSpawnTimer"},
        {"AnEffectOfNoTime", [](json& a) { a["DoubleIncome"] = 0; }, "DoubleIncome"},
        {"MoneyTakenAway", [](json& a) { a["InstantMoney"] = -5; }, "InstantMoney"},
        // Beyond an hour a grant's time, three of them after a video, no longer counts down
        // frame by frame nor shows as minutes in an int.
        {"AnEffectBeyondAnHour", [](json& a) { a["DoubleDamage"] = 3600.5; }, "DoubleDamage"},
        {"AnEffectOfABillionSeconds", [](json& a) { a["DoubleDamage"] = 1e9; }, "DoubleDamage"},
        {"AnIncomeOfAThirdOf2To31Seconds", [](json& a) { a["DoubleIncome"] = 715827883; }, "DoubleIncome"},
    };
    for (const Case& c : cases) {
        TempAssetFolder folder;
        json asset = test::shippedAsset("Bonuses");
        c.spoil(asset);
        folder.write("Bonuses", asset);
        try {
            Bonuses::Load(folder.assets());
            // ADD_FAILURE records the failure and lets the remaining cases run, where FAIL would
            // leave the test at once.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const AssetError& error) {
            EXPECT_EQ(error.file(), folder.fileOf("Bonuses")) << c.name;
            EXPECT_EQ(error.field(), c.field) << c.name;
        }
    }
}

// The limit is inclusive: exactly 3600 loads, while 3600.5 is refused in the table above.
TEST(Bonuses, AnHourIsTheLongestEffect) {
    json asset = test::shippedAsset("Bonuses");
    asset["DoubleDamage"] = 3600;
    asset["DoubleIncome"] = 3600;
    const Bonuses bonuses = Bonuses::FromJson(asset, "Bonuses.json");
    EXPECT_EQ(bonuses.DoubleDamage(), Bonuses::MaxEffectSeconds);
    EXPECT_EQ(bonuses.DoubleIncome(), Bonuses::MaxEffectSeconds);
}

TEST(Bonuses, AMissingAssetIsAnErrorNamingTheFile) {
    // Nothing is written to the folder, so the load fails on the file itself and only the file
    // name is compared.
    TempAssetFolder folder;
    try {
        Bonuses::Load(folder.assets());
        FAIL() << "no error";
    } catch (const AssetError& error) {
        EXPECT_EQ(error.file(), folder.fileOf("Bonuses"));
    }
}
