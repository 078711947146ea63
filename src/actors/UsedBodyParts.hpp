#pragma once
#include <array>

namespace game {

/// The look a floor cop was given, so that the boss room can send in the same men.
struct UsedBodyParts {
    /// Indexes into the cop's bodies, heads and guns, in that order (glasses are not kept).
    std::array<int, 3> BodyParts{};

    bool operator==(const UsedBodyParts&) const = default;
};

}  // namespace game
