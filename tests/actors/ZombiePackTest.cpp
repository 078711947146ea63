/*
 * Checks how a pack draws a template index at random: 0 when it is empty, otherwise one of its
 * entries with equal chance.
 */
#include <gtest/gtest.h>

#include <map>

#include "actors/ZombiePack.hpp"
#include "platform/base/Random.hpp"

namespace {

TEST(ZombiePack, AnEmptyPackGivesTemplateZero) {
    engine::Random random(7);
    const game::ZombiePack pack;
    EXPECT_EQ(pack.ZombieIndex(random), 0);
}

TEST(ZombiePack, DrawsItsOwnEntriesAndADuplicateTwiceAsOften) {
    engine::Random random(7);
    game::ZombiePack pack;
    pack._zombieIndexes = {1, 1, 3};
    std::map<int, int> drawn;
    for (int i = 0; i < 3000; ++i) ++drawn[pack.ZombieIndex(random)];
    ASSERT_EQ(drawn.size(), 2u);
    // Two of three entries are 1, hence 2000 of 3000 draws.
    EXPECT_NEAR(drawn[1], 2000, 120);
    EXPECT_NEAR(drawn[3], 1000, 120);
}

}  // namespace
