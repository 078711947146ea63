#pragma once

namespace game {

/// What the ads tell the player on screen.
class IAdNotices {
public:
    virtual ~IAdNotices() = default;
    /// No ad could be shown: a short notice says so.
    virtual void ShowAdNotReady() = 0;
};

}  // namespace game
