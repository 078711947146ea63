/*
 * Translates policies to and from their names through one table, and answers yes-or-no questions
 * about how each plays. Some answers build on others, so changing one predicate also changes those
 * that call it.
 */
#include "sim/BotPolicy.hpp"

#include <array>
#include <utility>

namespace game {
namespace {

// A new policy needs a row here and a larger array size; botPolicyList is separate text and must
// be edited too.
constexpr std::array<std::pair<BotPolicy, const char*>, 6> kNames{{
    {BotPolicy::Greedy, "greedy"},
    {BotPolicy::GreedyNoSiege, "greedy-nosiege"},
    {BotPolicy::Idle, "idle"},
    {BotPolicy::Casual, "casual"},
    {BotPolicy::Ads, "ads"},
    {BotPolicy::Human, "human"},
}};

}  // namespace

std::optional<BotPolicy> botPolicyNamed(const std::string& name) {
    for (const auto& [policy, text] : kNames)
        if (name == text) return policy;
    return std::nullopt;
}

std::string botPolicyName(BotPolicy policy) {
    for (const auto& [known, text] : kNames)
        if (known == policy) return text;
    // Reached only by a value that has no row in kNames.
    return "?";
}

std::string botPolicyList() { return "greedy, greedy-nosiege, idle, casual, ads or human"; }

bool botPolicyActs(BotPolicy policy) { return policy != BotPolicy::Idle; }

bool botPolicyFightsSieges(BotPolicy policy) { return botPolicyActs(policy) && policy != BotPolicy::GreedyNoSiege; }

bool botPolicyWatchesAds(BotPolicy policy) { return policy == BotPolicy::Ads; }

bool botPolicyRetriesLostFights(BotPolicy policy) { return botPolicyWatchesAds(policy) || policy == BotPolicy::Human; }

}  // namespace game
