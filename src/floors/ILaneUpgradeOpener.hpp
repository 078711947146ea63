#pragma once

namespace game {

class Lane;

/// What a floor asks of the HUD when the player wants to upgrade it (taps its upgrade plate
/// or its cop).
class ILaneUpgradeOpener {
public:
    virtual ~ILaneUpgradeOpener() = default;
    /// Opens the upgrade popup for `lane`; buying there raises that floor's rank.
    virtual void UpgradeLane(Lane& lane) = 0;
};

}  // namespace game
