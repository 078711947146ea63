#pragma once

namespace game {

/// Turns Ctrl+C (SIGINT), SIGTERM and SIGHUP into a request to end the game loop, so that the game
/// quits the normal way and saves, instead of dying mid-frame.
class QuitSignals {
public:
    /// Installs the handlers (once per process).
    static void install();
    /// True once a quit signal has arrived.
    static bool received();
};

}  // namespace game
