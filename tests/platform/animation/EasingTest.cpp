/*
 * Checks what the easings share, which is exact ends and clamped input, and then a few points that
 * tell their curves apart.
 */
#include <gtest/gtest.h>

#include "platform/animation/Easing.hpp"

using engine::Ease;

TEST(Easing, EveryEasingStartsAtZeroAndEndsAtOne) {
    for (const Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                         Ease::InOutCubic, Ease::InBack, Ease::OutBack}) {
        SCOPED_TRACE(static_cast<int>(e));
        // Exact equality on purpose: an animation can land on its goal only if the last fraction
        // is precisely 1.
        EXPECT_EQ(engine::ease(e, 0.0f), 0.0f);
        EXPECT_EQ(engine::ease(e, 1.0f), 1.0f);
        EXPECT_EQ(engine::ease(e, -0.5f), 0.0f) << "fractions outside [0, 1] are clamped";
        EXPECT_EQ(engine::ease(e, 1.5f), 1.0f);
    }
}

TEST(Easing, ShapesLieWhereTheirNamesSay) {
    EXPECT_FLOAT_EQ(engine::ease(Ease::Linear, 0.3f), 0.3f);
    // 1 - (1 - 0.5)^2 = 0.75, ahead of linear, where the In form gives 0.5^2 = 0.25.
    EXPECT_FLOAT_EQ(engine::ease(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(engine::ease(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(engine::ease(Ease::InOutQuad, 0.5f), 0.5f);
    // The first half follows 4 * t^3, so 4 * 0.25^3 = 0.0625.
    EXPECT_FLOAT_EQ(engine::ease(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_GT(engine::ease(Ease::OutBack, 0.7f), 1.0f) << "overshoots before it settles";
    EXPECT_LT(engine::ease(Ease::InBack, 0.2f), 0.0f) << "pulls back before it goes";
}
