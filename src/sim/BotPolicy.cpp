#include "sim/BotPolicy.hpp"

#include <array>
#include <utility>

namespace game {
namespace {

constexpr std::array<std::pair<BotPolicy, const char*>, 7> kNames{{
    {BotPolicy::Greedy, "greedy"},
    {BotPolicy::GreedyNoSiege, "greedy-nosiege"},
    {BotPolicy::Idle, "idle"},
    {BotPolicy::Casual, "casual"},
    {BotPolicy::Ads, "ads"},
    {BotPolicy::Human, "human"},
    {BotPolicy::HumanNoSiege, "human-nosiege"},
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
    return "?";
}

std::string botPolicyList() { return "greedy, greedy-nosiege, idle, casual, ads, human or human-nosiege"; }

bool botPolicyActs(BotPolicy policy) { return policy != BotPolicy::Idle; }

bool botPolicyFightsSieges(BotPolicy policy) {
    return botPolicyActs(policy) && policy != BotPolicy::GreedyNoSiege && policy != BotPolicy::HumanNoSiege;
}

bool botPolicyIsHuman(BotPolicy policy) { return policy == BotPolicy::Human || policy == BotPolicy::HumanNoSiege; }

bool botPolicyWatchesAds(BotPolicy policy) { return policy == BotPolicy::Ads; }

bool botPolicyRetriesLostFights(BotPolicy policy) { return botPolicyWatchesAds(policy) || botPolicyIsHuman(policy); }

}  // namespace game
