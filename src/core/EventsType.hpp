#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace game {

/// The events of the bus. Each event has one parameter type that all its handlers take;
/// the values are part of the game's vocabulary and do not change.
enum class EventsType : std::int32_t {
    ZombieDied = 0,           ///< IZombie*: a zombie died; broadcast by the zombie itself
    CopShot = 1,              ///< ICop*: a cop fired
    CopClicked = 2,           ///< ICop*: the player tapped a cop that is not running
    DoubleDamage = 3,         ///< bool: the double-damage bonus started (true) or ended (false)
    DoubleIncome = 4,         ///< bool: the double-income bonus started (true) or ended (false)
    InstantMoney = 5,         ///< no parameter: one instant-money award
    BossKilled = 6,           ///< no parameter: the boss-room siege is won
    CopInAVan = 7,            ///< Cop*: a cop boarded the van
    VanHasLanded = 8,         ///< no parameter: the van reached its position
    PopUpOpen = 9,            ///< PopUp*: a popup was opened
    CopIsKilled = 10,         ///< Cop*: a zombie reached a cop that is not running
    BossFailed = 11,          ///< no parameter: the boss-room siege is lost
    CopInPosition = 12,       ///< no parameter: a running cop reached its post
    RunningManEntry = 13,     ///< no parameter: the running man reached his trigger
    UpgradePopUpclosed = 14,  ///< no parameter: the upgrade popup was closed
};

/// Number of events; their values run from 0 to EventsTypeCount - 1.
inline constexpr std::size_t EventsTypeCount = 15;

/// The event's name as written in the enumeration ("ZombieDied"), or "" for a value outside it.
constexpr std::string_view NameOf(EventsType event) {
    constexpr std::string_view names[EventsTypeCount] = {
        "ZombieDied",   "CopShot",    "CopClicked",    "DoubleDamage",    "DoubleIncome",
        "InstantMoney", "BossKilled", "CopInAVan",     "VanHasLanded",    "PopUpOpen",
        "CopIsKilled",  "BossFailed", "CopInPosition", "RunningManEntry", "UpgradePopUpclosed",
    };
    const auto index = static_cast<std::uint32_t>(event);
    return index < EventsTypeCount ? names[index] : std::string_view();
}

}  // namespace game
