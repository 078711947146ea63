/*
 * Checks how DataAssets finds a JSON file by name in its folder, parses it once, keeps the parsed
 * value and reads typed fields out of it. The loading tests write files into a TempAssetFolder and
 * then ask a DataAssets made from that folder, so the order of writes and requests decides what is
 * seen. The field tests need no disk: they parse a literal and pass a file name for the error to
 * report. Bad fields form a table whose rows hold a JSON text, a reader and the field name that
 * the AssetError must carry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "platform/store/DataAssets.hpp"
#include "support/CaseName.hpp"
#include "support/TempAssetFolder.hpp"

using engine::AssetError;
using engine::DataAssets;
using nlohmann::json;
using testing_support::TempAssetFolder;

namespace {

// Runs `read` and returns the AssetError it throws; fails the test if it throws none.
AssetError errorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const AssetError& error) {
        // Returned by value, so the caller can still ask for file(), field() and what() after the
        // handler has ended.
        return error;
    }
    ADD_FAILURE() << "no AssetError was thrown";
    // ADD_FAILURE records the failure but does not leave the function, so something must still be
    // returned; the caller's own checks then run against this filler.
    return AssetError("", "", "none");
}

}  // namespace

TEST(DataAssets, LoadsAnAssetByNameOnceAndKeepsIt) {
    TempAssetFolder folder;
    folder.write("Balance", json{{"Speed", 1.5}});
    DataAssets assets = folder.assets();
    const json& first = assets.json("Balance");
    EXPECT_EQ(first["Speed"], 1.5);

    // The file changes after the first load, so the checks below hold only if the second request
    // is answered from memory.
    folder.write("Balance", json{{"Speed", 99}});
    const json& again = assets.json("Balance");
    EXPECT_EQ(&again, &first) << "the run keeps the asset it loaded first";
    EXPECT_EQ(again["Speed"], 1.5);

    // The move must hand over the loaded values without relocating them: references given out
    // earlier, such as `first`, have to stay valid in the new owner.
    const DataAssets moved = std::move(assets);
    EXPECT_EQ(&moved.json("Balance"), &first) << "a folder handed on keeps what it read";
    EXPECT_EQ(folder.assets().json("Balance")["Speed"], 99) << "another folder object reads the file anew";
}

TEST(DataAssets, EachFolderObjectReadsItsOwnFolder) {
    TempAssetFolder one;
    TempAssetFolder other;
    one.write("Balance", json{{"Speed", 1}});
    other.write("Balance", json{{"Speed", 2}});
    const DataAssets first = one.assets();
    const DataAssets second = other.assets();
    EXPECT_EQ(first.json("Balance")["Speed"], 1);
    EXPECT_EQ(second.json("Balance")["Speed"], 2) << "two runs in one process keep their own assets";
    EXPECT_EQ(second.directory(), other.path());
    EXPECT_EQ(second.pathOf("Settings"), other.path() / "Settings.json");
}

TEST(DataAssets, AnUnusableFileIsAnErrorNamingItsFullPath) {
    TempAssetFolder folder;
    // Strict JSON allows no comma before a closing brace, so this text fails to parse.
    folder.write("Broken", std::string("{ \"Speed\": 1.5, }"));
    folder.write("Empty", std::string(""));
    // The path exists here but is a folder, so a check for existence alone would not catch it.
    std::filesystem::create_directory(folder.path() / "Folder.json");

    for (const std::string name : {"Missing", "Broken", "Empty", "Folder"}) {
        SCOPED_TRACE(name);
        // A new DataAssets is made for every name, so no result is carried over from the round
        // before.
        const AssetError error = errorOf([&] { folder.assets().json(name); });
        EXPECT_EQ(error.file(), folder.fileOf(name));
        EXPECT_EQ(error.field(), "");
        EXPECT_NE(std::string(error.what()).find(folder.fileOf(name)), std::string::npos) << error.what();
    }
    EXPECT_NE(std::string(errorOf([&] { folder.assets().json("Broken"); }).what()).find("line 1"), std::string::npos)
        << "a parse error tells where it is";
}

TEST(DataAssets, AFailedLoadIsNotKept) {
    TempAssetFolder folder;
    const DataAssets assets = folder.assets();
    // One object is asked twice on purpose: if the failure were stored like a loaded asset, the
    // second request would fail too, although the file is there by then.
    EXPECT_THROW(assets.json("Late"), AssetError);
    folder.write("Late", json{{"Ready", true}});
    EXPECT_EQ(assets.json("Late")["Ready"], true);
}

TEST(DataAssets, TypedReadersTakeTheirOwnTypes) {
    const json asset = json::parse(R"({
        "Speed": 1.25, "Lanes": 3, "WholeFloat": 4.0, "Spread": {"x": 0, "y": 0.4},
        "Name": "Floor", "On": true, "Big": 1e30, "Negative": -7
    })");
    EXPECT_FLOAT_EQ(DataAssets::readFloat(asset, "Speed", "a.json"), 1.25f);
    EXPECT_FLOAT_EQ(DataAssets::readFloat(asset, "Lanes", "a.json"), 3.0f) << "a whole number is a number too";
    // A float reaches about 3.4e38, so 1e30 fits; the bad-field table has 1e39, which does not.
    EXPECT_FLOAT_EQ(DataAssets::readFloat(asset, "Big", "a.json"), 1e30f);
    EXPECT_EQ(DataAssets::readInt(asset, "Lanes", "a.json"), 3);
    // The parser stores 4.0 as a floating-point number. It still counts as an int because it has
    // no fraction, while 2.5 in the table below is refused.
    EXPECT_EQ(DataAssets::readInt(asset, "WholeFloat", "a.json"), 4);
    EXPECT_EQ(DataAssets::readInt(asset, "Negative", "a.json"), -7);
    // Exact comparison works because narrowing the parsed double 0.4 gives the same float as the
    // literal 0.4f. The x value is a whole number in the JSON and is accepted as a component.
    EXPECT_EQ(DataAssets::readVec2(asset, "Spread", "a.json"), glm::vec2(0.0f, 0.4f));
    EXPECT_EQ(DataAssets::readString(asset, "Name", "a.json"), "Floor");
    EXPECT_TRUE(DataAssets::readBool(asset, "On", "a.json"));
}

struct BadField {
    const char* name;
    const char* asset;
    // Each builder below returns a closure of its own type; std::function lets them share one
    // column.
    std::function<void(const json&)> read;
    const char* field;  // as the error must name it
};

// Found by gtest through argument-dependent lookup, so it must stay in the namespace of BadField.
// Without it gtest would print the raw bytes of the row.
void PrintTo(const BadField& c, std::ostream* out) {
    *out << c.name << ": " << c.asset << " names \"" << c.field << '"';
}

class DataAssetsBadField : public testing::TestWithParam<BadField> {};

TEST_P(DataAssetsBadField, IsAnErrorNamingFileAndField) {
    // Parsed outside errorOf, so a row whose text is not valid JSON fails the test instead of
    // passing as the expected error.
    const json asset = json::parse(GetParam().asset);
    const AssetError error = errorOf([&] { GetParam().read(asset); });
    EXPECT_EQ(error.file(), "/assets/Balance.json");
    EXPECT_EQ(error.field(), GetParam().field);
    const std::string message = error.what();
    EXPECT_NE(message.find("/assets/Balance.json"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().field), std::string::npos) << message;
}

namespace {
// Static storage lets the lambdas below use this without capturing it. They capture only `field`,
// a pointer to a string literal in the table, which stays valid for the whole run.
const std::string file = "/assets/Balance.json";
// Builds the read without doing it: the closure runs later, inside errorOf, once the row's JSON
// has been parsed. The qualified call reaches the static reader, not this function again.
auto readFloat(const char* field) {
    return [field](const json& asset) { DataAssets::readFloat(asset, field, file); };
}
auto readInt(const char* field) {
    return [field](const json& asset) { DataAssets::readInt(asset, field, file); };
}
auto readVec2(const char* field) {
    return [field](const json& asset) { DataAssets::readVec2(asset, field, file); };
}
auto readString(const char* field) {
    return [field](const json& asset) { DataAssets::readString(asset, field, file); };
}
auto readBool(const char* field) {
    return [field](const json& asset) { DataAssets::readBool(asset, field, file); };
}
}  // namespace

// The number rows sit just outside what each type holds: 3000000000 is above the 32-bit maximum of
// 2147483647, and -3000000000 is below the minimum of -2147483648. For a vector the error names
// the component, as in Spread.y, unless the vector itself has the wrong type. The last argument
// produces the test names, which gtest requires to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    DataAssets, DataAssetsBadField,
    testing::Values(BadField{"MissingNumber", R"({"Other": 1})", readFloat("Speed"), "Speed"},
                    BadField{"StringForNumber", R"({"Speed": "fast"})", readFloat("Speed"), "Speed"},
                    BadField{"BoolForNumber", R"({"Speed": true})", readFloat("Speed"), "Speed"},
                    BadField{"NullForNumber", R"({"Speed": null})", readFloat("Speed"), "Speed"},
                    BadField{"NumberBeyondFloat", R"({"Speed": 1e39})", readFloat("Speed"), "Speed"},
                    BadField{"FractionForInt", R"({"Lanes": 2.5})", readInt("Lanes"), "Lanes"},
                    BadField{"IntBeyond32Bits", R"({"Lanes": 3000000000})", readInt("Lanes"), "Lanes"},
                    BadField{"IntBelow32Bits", R"({"Lanes": -3000000000})", readInt("Lanes"), "Lanes"},
                    BadField{"StringForInt", R"({"Lanes": "3"})", readInt("Lanes"), "Lanes"},
                    BadField{"NumberForVector", R"({"Spread": 0.4})", readVec2("Spread"), "Spread"},
                    BadField{"VectorWithoutY", R"({"Spread": {"x": 0}})", readVec2("Spread"), "Spread.y"},
                    BadField{"VectorWithStringX", R"({"Spread": {"x": "0", "y": 1}})", readVec2("Spread"), "Spread.x"},
                    BadField{"NumberForString", R"({"Name": 5})", readString("Name"), "Name"},
                    BadField{"NumberForBool", R"({"On": 1})", readBool("On"), "On"},
                    BadField{"AssetNotAnObject", R"([1, 2])", readFloat("Speed"), "Speed"}),
    test::CaseName{});
