/*
 * The handler only sets a flag, which the game loop polls through received(); a volatile
 * sig_atomic_t is what the language lets a handler write, and nothing here clears it.
 */
#include "app/QuitSignals.hpp"

#include <csignal>

namespace game {
namespace {

volatile std::sig_atomic_t quitSignalled = 0;

extern "C" void onQuitSignal(int) { quitSignalled = 1; }

}  // namespace

void QuitSignals::install() {
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);  // the terminal that ran ./play was closed
}

bool QuitSignals::received() { return quitSignalled != 0; }

}  // namespace game
