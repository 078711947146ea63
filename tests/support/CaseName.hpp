#pragma once
#include <gtest/gtest.h>

#include <charconv>
#include <string>

namespace test {

/// Names each case of a parameterised suite after its `name` field, so that a run lists
/// `SavedGame/SavedGameTimeAwayTest.PaysThePassiveIncomeOfTheTimeAway/HundredSeconds` rather than
/// `.../0`. Each case type has a PrintTo beside it, so that a failing case shows its fields.
struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& tested) const {
        return tested.param.name;
    }
};

/// The shortest text that reads back as `value` (2147483648, not 2.14748e+09), for printing cases.
template <class Number>
std::string exactText(Number value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

}  // namespace test
