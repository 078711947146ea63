/*
 * Checks how script text becomes a list of timed actions and how bad scripts are turned down.
 * parse takes the text and a name to use in messages, load reads a file and uses its path as that
 * name, and both hand back a ParseResult that is true with a script or false with an error. The
 * error tables compare whole messages, so a change of wording in the parser has to be made here
 * too.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/input/InputScript.hpp"
#include "support/TempDir.hpp"

using namespace engine;
using Kind = InputScript::ActionKind;

TEST(InputScript, ReadsEveryActionSkippingBlanksAndCommentsAndSortsByTime) {
    const char* text =
        "# opening of the level\n"
        "\n"
        "  4   drag 270 800 270 300 0.5   # scroll up\r\n"
        "2.5 tap 270 700\n"
        "6 key escape\n"
        "7 wheel -3\n"
        "2.5 key back\n";
    const InputScript::ParseResult result = InputScript::parse(text, "level.txt");
    ASSERT_TRUE(result) << result.error;
    const auto& actions = result.script->actions();
    ASSERT_EQ(actions.size(), 5u);

    EXPECT_EQ(actions[0].kind, Kind::Tap);
    EXPECT_EQ(actions[0].time, 2.5);
    EXPECT_EQ(actions[0].from, glm::vec2(270, 700));
    // Comment and blank lines count, so the number is the one an editor shows.
    EXPECT_EQ(actions[0].line, 4);
    EXPECT_EQ(actions[1].kind, Kind::KeyPress) << "same time: the order of the text";
    EXPECT_EQ(actions[1].key, Key::Escape);

    EXPECT_EQ(actions[2].kind, Kind::Drag);
    EXPECT_EQ(actions[2].from, glm::vec2(270, 800));
    EXPECT_EQ(actions[2].to, glm::vec2(270, 300));
    EXPECT_FLOAT_EQ(actions[2].duration, 0.5f);

    EXPECT_EQ(actions[3].kind, Kind::KeyPress);
    EXPECT_EQ(actions[4].kind, Kind::Wheel);
    EXPECT_FLOAT_EQ(actions[4].notches, -3.0f);
}

TEST(InputScript, ErrorNamesTheSourceAndTheLineAndSaysWhatIsWrong) {
    // nan and 12px are here because common number parsers accept the first and read the leading
    // digits of the second; a script wants a real number that fills its whole word.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"1 jump 3 4", "bug.txt:1: unknown action 'jump' (known: tap, drag, key, wheel)"},
        {"# tap\n\n2 tap 10", "bug.txt:3: tap takes x y (2 arguments), got 1"},
        {"1 tap 1 2 3", "bug.txt:1: tap takes x y (2 arguments), got 3"},
        {"1 wheel", "bug.txt:1: wheel takes notches (1 argument), got 0"},
        {"soon tap 1 2", "bug.txt:1: time 'soon' is not a number"},
        {"-1 tap 1 2", "bug.txt:1: negative time -1"},
        {"3", "bug.txt:1: missing action after the time"},
        {"1 tap 1 abc", "bug.txt:1: 'abc' is not a number"},
        {"1 tap nan 2", "bug.txt:1: 'nan' is not a number"},
        {"1 tap 12px 2", "bug.txt:1: '12px' is not a number"},
        {"1 drag 0 0 1 1 -2", "bug.txt:1: negative duration -2"},
        {"1 key f13",
         "bug.txt:1: unknown key 'f13' (known: escape, back, return, space, up, down, left, right, m, f11)"},
        {"1 tap 1 2\n2 tap 3 4\n3 tap x 5", "bug.txt:3: 'x' is not a number"},
    };
    for (const auto& c : cases) {
        const InputScript::ParseResult result = InputScript::parse(c.text, "bug.txt");
        EXPECT_FALSE(result) << c.text;
        EXPECT_EQ(result.error, c.error) << c.text;
    }
}

TEST(InputScript, LoadsAFileAndNamesAFileItCannotRead) {
    const test::TempDir folder;
    const std::filesystem::path path = folder / "taps.txt";
    // The unnamed stream closes at the end of the statement, so the text is written out before
    // load opens the file.
    std::ofstream(path) << "1 tap 10 20\n1.5 oops\n";
    const InputScript::ParseResult bad = InputScript::load(path.string());
    EXPECT_EQ(bad.error, path.string() + ":2: unknown action 'oops' (known: tap, drag, key, wheel)");
    std::ofstream(path) << "1 tap 10 20\n";
    EXPECT_TRUE(InputScript::load(path.string()));
    // The folder stays, so load fails on the file alone and the system's reason is that it does
    // not exist.
    std::filesystem::remove(path);

    const InputScript::ParseResult missing = InputScript::load(path.string());
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error, path.string() +
                                 ": cannot be read (No such file or directory): check the script's name and that it "
                                 "may be read");
}

// What a hostile or careless user may hand the game as a script. Each is refused before the run
// with one line that names the file, says what is wrong and what to do, and shows no raw control
// byte; nothing is read past the script's limit.
TEST(InputScript, HostileScriptsAreRefusedWithAPrintableMessageThatSaysWhatToDo) {
    test::TempDir dir;
    const std::filesystem::path huge = dir / "huge.txt";
    {
        std::ofstream out(huge, std::ios::binary);
        const std::string comment(1023, '#');
        // A line is 1023 signs and a newline, 1024 bytes. The <= writes one more block once the
        // limit is reached, so the file is over it by 1 to 1024 bytes, and being all comments it
        // can fail for its size alone.
        for (std::size_t written = 0; written <= InputScript::kMaxBytes; written += 1024) out << comment << '\n';
    }
    // The name carries a raw ESC byte, which a terminal would act on; the message must show it as
    // four plain characters.
    const std::filesystem::path escape = dir / "taps\x1b[2J.txt";
    std::ofstream(escape) << "1 tap 1\n";
    const std::string folder = dir.path().string();
    // /dev/zero has no end and no useful size to ask for, so the limit has to hold on the bytes
    // actually read.
    const struct {
        std::string path;
        std::string error;
    } cases[] = {
        {folder, folder + ": is a folder, not a script: name the script's file itself"},
        {"/dev/zero", "/dev/zero: is larger than 4 MB, the most a script may hold: split it into shorter scripts"},
        {huge.string(),
         huge.string() + ": is larger than 4 MB, the most a script may hold: split it into shorter scripts"},
        {escape.string(), folder + "/taps\\x1b[2J.txt:1: tap takes x y (2 arguments), got 1"},
    };
    for (const auto& c : cases) {
        const InputScript::ParseResult result = InputScript::load(c.path);
        EXPECT_FALSE(result) << c.path;
        EXPECT_EQ(result.error, c.error) << c.path;
    }
}

TEST(InputScript, AWordAnErrorShowsHasItsControlBytesEscapedAndAHugeOneIsCut) {
    // text is a std::string because one case holds a zero byte: given its length of 10, it runs on
    // past the byte where a C string would end. Another literal is split in two because the hex
    // escape would swallow the 2 that follows. Control bytes and bytes that are not valid UTF-8
    // come out escaped, while a word of 100000 letters is cut to 40 and three dots.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"1 t\x1b[31map 1 2", "bug.txt:1: unknown action 't\\x1b[31map' (known: tap, drag, key, wheel)"},
        {"1 key \x1b]0;owned\x07",
         "bug.txt:1: unknown key '\\x1b]0;owned\\x07' (known: escape, back, return, space, "
         "up, down, left, right, m, f11)"},
        {"1 tap 1\x7f 2", "bug.txt:1: '1\\x7f' is not a number"},
        {std::string("1 tap 1\0 2", 10), "bug.txt:1: '1\\x00' is not a number"},
        {"1 tap \xc2\x9b"
         "2J 2",
         "bug.txt:1: '\\xc2\\x9b2J' is not a number"},  // the terminal's one-byte CSI
        {"1 tap \xff\xfe 2", "bug.txt:1: '\\xff\\xfe' is not a number"},
        {"1 tap caf\xc3\xa9 2", "bug.txt:1: 'caf\xc3\xa9' is not a number"},  // plain text stays as it is
        {"1 tap " + std::string(100000, 'x') + " 2", "bug.txt:1: '" + std::string(40, 'x') + "...' is not a number"},
    };
    for (const auto& c : cases) {
        const InputScript::ParseResult result = InputScript::parse(c.text, "bug.txt");
        EXPECT_FALSE(result);
        EXPECT_EQ(result.error, c.error);
    }
}
