#pragma once

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class OverlayLayout;
class RisingAmount;

/// The three screens of the boss siege, in the popups' overlay so that they show over the
/// building and over the room alike:
///
///     pre-boss   what the siege is, how long it lasts and what it pays; FIGHT goes in, NOT NOW closes
///     win        the siege survived and its prize; one button back to the building
///     fail       the squad is lost, and its share of the prize; ▶ RETRY (a video, then the fight
///                starts over) or LEAVE
struct BossPopupLayout {
    engine::SceneObject* preBoss = nullptr;   // hidden; each root carries a PopUp
    engine::Text* preBossDuration = nullptr;  // "Hold out for 60 seconds", written as it opens
    engine::Text* preBossSquad = nullptr;     // "3 COPS GO IN", written as it opens
    engine::Text* preBossPrize = nullptr;     // "Prize: $ 1.2M", written as it opens
    engine::Button* fight = nullptr;
    engine::Button* notNow = nullptr;
    engine::SceneObject* win = nullptr;
    engine::Button* backToBuilding = nullptr;
    engine::Text* winSquad = nullptr;   // "★ 2 OF 3 COPS SAVED ★", written as it opens
    RisingAmount* winPrize = nullptr;   // "PRIZE $ 1.2M", counted up as it opens
    RisingAmount* failPrize = nullptr;  // "HELD OUT: $ 300K", the lost siege's share
    engine::SceneObject* fail = nullptr;
    engine::Button* retry = nullptr;
    engine::Button* leave = nullptr;

    /// The buttons' names, for whatever presses them by name (the simulator's player).
    static constexpr const char* fightName = "Fight";
    static constexpr const char* backToBuildingName = "BackToBuilding";
    static constexpr const char* retryName = "Retry";
    static constexpr const char* leaveName = "Leave";

    static BossPopupLayout build(const OverlayLayout& popups);
};

}  // namespace game
