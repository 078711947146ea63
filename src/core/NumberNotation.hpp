#pragma once

namespace game {

/// How the game writes large amounts: the short suffixes ("1.5K", "25.5M") or scientific
/// notation ("1.50e3", "2.55e7"). A player's setting, saved with the game under NotationKey.
enum class NumberNotation { Short = 0, Scientific = 1 };

/// The saved game's key of the setting: 0 short suffixes, 1 scientific notation.
inline constexpr const char* NotationKey = "Notation";

}  // namespace game
