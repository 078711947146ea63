/*
 * Tests the log through recorders, local objects that collect the logged lines for as long as they
 * live. The log's console level, file and silent mode are set through static calls and would
 * outlast a test, so the tests that change them set them back before their checks.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/Log.hpp"
#include "platform/base/LogRecorder.hpp"
#include "support/TempDir.hpp"

using engine::Log;
using engine::LogRecorder;

TEST(Log, ARecorderKeepsTheLinesWithTheirLevel) {
    LogRecorder logged;
    Log::info("PassiveIncome: {0}", 2.5);
    Log::warning("Destroyed additional {}", "UIManager");
    Log::error("plain error");
    EXPECT_TRUE(logged.contains(Log::Level::Info, "PassiveIncome: 2.5"));
    EXPECT_TRUE(logged.contains(Log::Level::Warning, "Destroyed additional UIManager"));
    EXPECT_FALSE(logged.contains(Log::Level::Info, "Destroyed additional UIManager")) << "levels are kept apart";
    ASSERT_EQ(logged.lines().size(), 3u);
    EXPECT_EQ(logged.lines().back().text, "plain error");
}

TEST(Log, ARecorderKeepsABoundedNumberOfLines) {
    LogRecorder logged;
    Log::setConsoleLevel(Log::Level::Error);  // keep the test output quiet
    for (std::size_t i = 0; i < LogRecorder::capacity + 10; ++i) Log::info("line {}", i);
    Log::setConsoleLevel(Log::Level::Info);
    EXPECT_EQ(logged.lines().size(), LogRecorder::capacity);
    EXPECT_EQ(logged.lines().front().text, "line 10") << "the oldest lines go first";
}

TEST(Log, ASilentLogPrintsAndWritesNothingYetItsRecordersKeepTheLines) {
    test::TempDir dir;
    const std::filesystem::path file = dir / "developer.log";
    Log::setFile(file.string());
    LogRecorder logged;
    Log::setSilent(true);
    // The capture starts once silent mode is on and ends before it is turned off, so it covers
    // just the two messages.
    testing::internal::CaptureStderr();
    Log::warning("a warning for every input");
    Log::error("and an error");
    const std::string printed = testing::internal::GetCapturedStderr();
    Log::setSilent(false);
    Log::setFile("");
    EXPECT_EQ(printed, "");
    // The size is read from a file that must exist, as file_size throws for a missing one: silence
    // keeps the lines out but not the file from being made.
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
    EXPECT_TRUE(logged.contains(Log::Level::Warning, "a warning for every input"));
}

TEST(Log, EachRecorderKeepsWhatWasLoggedWhileItLivedAndNothingElse) {
    Log::info("before any recorder");
    LogRecorder first;
    Log::info("to the first");
    {
        LogRecorder second;
        Log::info("to both");
        EXPECT_FALSE(second.contains(Log::Level::Info, "to the first")) << "a recorder starts empty";
        EXPECT_TRUE(second.contains(Log::Level::Info, "to both"));
        second.clear();
        EXPECT_TRUE(second.lines().empty());
        EXPECT_TRUE(first.contains(Log::Level::Info, "to both")) << "clearing one leaves the other";
    }
    Log::info("after the second went");
    EXPECT_FALSE(first.contains(Log::Level::Info, "before any recorder"));
    // The three are "to the first", "to both" and "after the second went".
    ASSERT_EQ(first.lines().size(), 3u);
    EXPECT_EQ(first.lines().back().text, "after the second went");
}
