#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/Log.hpp"
#include "support/TempDir.hpp"

using engine::Log;

TEST(Log, KeepsRecentLinesWithTheirLevelForTests) {
    Log::clearRecent();
    Log::info("PassiveIncome: {0}", 2.5);
    Log::warning("Destroyed additional {}", "UIManager");
    Log::error("plain error");
    EXPECT_TRUE(Log::contains(Log::Level::Info, "PassiveIncome: 2.5"));
    EXPECT_TRUE(Log::contains(Log::Level::Warning, "Destroyed additional UIManager"));
    EXPECT_FALSE(Log::contains(Log::Level::Info, "Destroyed additional UIManager")) << "levels are kept apart";
    ASSERT_EQ(Log::recent().size(), 3u);
    EXPECT_EQ(Log::recent().back().text, "plain error");
}

TEST(Log, KeepsABoundedNumberOfLines) {
    Log::clearRecent();
    Log::setConsoleLevel(Log::Level::Error);  // keep the test output quiet
    for (std::size_t i = 0; i < Log::capacity() + 10; ++i) Log::info("line {}", i);
    Log::setConsoleLevel(Log::Level::Info);
    EXPECT_EQ(Log::recent().size(), Log::capacity());
    EXPECT_EQ(Log::recent().front().text, "line 10") << "the oldest lines go first";
}

TEST(Log, ASilentLogPrintsAndWritesNothingYetKeepsItsLines) {
    test::TempDir dir;
    const std::filesystem::path file = dir / "developer.log";
    Log::setFile(file.string());
    Log::clearRecent();
    Log::setSilent(true);
    testing::internal::CaptureStderr();
    Log::warning("a warning for every input");
    Log::error("and an error");
    const std::string printed = testing::internal::GetCapturedStderr();
    Log::setSilent(false);
    Log::setFile("");
    EXPECT_EQ(printed, "");
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
    EXPECT_TRUE(Log::contains(Log::Level::Warning, "a warning for every input"));
}
