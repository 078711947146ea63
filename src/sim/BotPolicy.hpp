#pragma once
#include <optional>
#include <string>

namespace game {

/// How the simulator's player plays.
enum class BotPolicy {
    Greedy,  ///< always open; buys what pays back soonest, levels up, takes bonuses plain
    Idle,    ///< always open; never touches anything
    Casual,  ///< a few minutes every few hours, greedy while open; closed in between
    Ads,     ///< greedy, every bonus through the video (ads are watched at once), a lost boss fight retried once
    Human,   ///< plays from the screen alone, with a person's reaction time, aim and pace
    /// greedy, but never opens the boss room: the countdown runs out and the button waits
    GreedyNoSiege,
};

/// The policy of that name ("greedy", "idle", "casual", "ads", "human", "greedy-nosiege"), or none.
std::optional<BotPolicy> botPolicyNamed(const std::string& name);
std::string botPolicyName(BotPolicy policy);
/// "greedy, greedy-nosiege, idle, casual, ads or human", for messages.
std::string botPolicyList();

/// Whether the player of `policy` ever acts (buys, levels up, takes bonuses, enters the boss room).
bool botPolicyActs(BotPolicy policy);
/// Whether the player of `policy` presses the boss button once it reads "Ready!" and goes in.
bool botPolicyFightsSieges(BotPolicy policy);
/// Whether the player of `policy` takes every bonus through its video.
bool botPolicyWatchesAds(BotPolicy policy);
/// Whether the player of `policy` fights a lost boss fight again through its video (once).
/// The human does: a person offered a second go at a siege takes it.
bool botPolicyRetriesLostFights(BotPolicy policy);

}  // namespace game
