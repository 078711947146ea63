#include <gtest/gtest.h>

#include "app/CommandLine.hpp"

using game::CommandLine;
using game::Options;

namespace {

Options parsed(const std::vector<std::string>& arguments) {
    auto result = CommandLine::parse(arguments);
    EXPECT_TRUE(std::holds_alternative<Options>(result))
        << (std::holds_alternative<CommandLine::Error>(result) ? std::get<CommandLine::Error>(result).message : "");
    return std::holds_alternative<Options>(result) ? std::get<Options>(result) : Options{};
}

}  // namespace

TEST(CommandLine, ReadsEveryOption) {
    const Options o = parsed({"--headless", "--seconds", "300", "--fixed-dt=0.02", "--data-dir", "/tmp/d",
                              "--assets", "/tmp/a", "--screenshot", "shot.png"});
    EXPECT_TRUE(o.headless);
    EXPECT_DOUBLE_EQ(*o.seconds, 300.0);
    EXPECT_FLOAT_EQ(*o.fixedDeltaTime, 0.02f);
    EXPECT_EQ(o.dataDirectory, "/tmp/d");
    EXPECT_EQ(o.assetsDirectory, "/tmp/a");
    EXPECT_EQ(o.screenshotPath, "shot.png");
    EXPECT_TRUE(parsed({}).dataDirectory.empty());
    EXPECT_TRUE(parsed({"--help"}).help);
}

TEST(CommandLine, BadInputIsOneLineNamingWhatIsWrong) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--fly"}, "unknown option '--fly'"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "ten"}, "--seconds needs a number of seconds above 0, not 'ten'"},
        {{"--seconds", "-3"}, "--seconds needs a number of seconds above 0, not '-3'"},
        {{"--seconds", "nan"}, "--seconds needs a number of seconds above 0, not 'nan'"},
        {{"--fixed-dt", "0"}, "--fixed-dt needs seconds per frame above 0 and at most 1, not '0'"},
        {{"--screenshot", "shot.jpg"}, "--screenshot needs a .png file, not 'shot.jpg'"},
        {{"--headless"}, "--headless needs --seconds N (how long to run before saving and exiting)"},
    };
    for (const auto& [arguments, message] : cases) {
        auto result = CommandLine::parse(arguments);
        ASSERT_TRUE(std::holds_alternative<CommandLine::Error>(result)) << arguments[0];
        EXPECT_EQ(std::get<CommandLine::Error>(result).message, message);
    }
}
