/*
 * Answers questions about how a run's time was spent and carries its summary to and from a JSON
 * file. All times are simulated seconds on one clock, and hour n covers n * 3600 up to (n + 1) *
 * 3600. The hourly waits are worked out from three lists: the purchases, the sessions and the boss
 * room visits. Writing stores those waits beside the raw figures, while reading leaves them out,
 * since they can be worked out again from the lists.
 */
#include "sim/RunSummary.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/system/AtomicFileWriter.hpp"

namespace game {
namespace {

using nlohmann::json;

// A milestone never reached is written as null, which keeps it apart from one reached at second 0.
json optionalTime(const std::optional<double>& time) { return time ? json(*time) : json(nullptr); }

std::optional<double> readOptional(const json& value) {
    if (value.is_null()) return std::nullopt;
    return value.get<double>();
}

json optionalTimes(const std::vector<std::optional<double>>& times) {
    json list = json::array();
    for (const auto& time : times) list.push_back(optionalTime(time));
    return list;
}

// The result has exactly `size` entries whatever the file holds: a shorter list leaves the rest
// empty, a longer one is cut. Code that indexes by level or floor can rely on that.
std::vector<std::optional<double>> readOptionalTimes(const json& list, std::size_t size) {
    std::vector<std::optional<double>> times(size);
    for (std::size_t i = 0; i < std::min(size, list.size()); ++i) times[i] = readOptional(list[i]);
    return times;
}

// Adds up the part of each span inside the window: spans 0-100 and 200-300 seen from 50 to 250
// give 50 + 50 = 100. A span wholly outside would come out negative and counts as 0. Spans that
// overlap one another would be counted twice.
double overlap(const std::vector<std::pair<double, double>>& spans, double from, double to) {
    double seconds = 0.0;
    for (const auto& [begin, end] : spans) seconds += std::max(0.0, std::min(end, to) - std::max(begin, from));
    return seconds;
}

}  // namespace

double RunSummary::secondsInBossRoomBetween(double from, double to) const { return overlap(bossRoomVisits, from, to); }

double RunSummary::openSecondsBetween(double from, double to) const {
    // With no sessions listed, the game counts as open for all the time played, so the window is
    // only cut to that.
    if (sessions.empty()) return std::max(0.0, std::min(to, playedSeconds) - std::max(from, 0.0));
    return overlap(sessions, from, to);
}

bool RunSummary::openInHour(int hour) const { return openSecondsBetween(hour * 3600.0, (hour + 1) * 3600.0) > 0.0; }

int RunSummary::hoursPlayed() const {
    // An hour counts as soon as it has begun: 3700 s played make 2.
    const int begun = static_cast<int>(std::ceil(playedSeconds / 3600.0));
    if (hours <= 0.0) return begun;  // nothing asked for: a summary made by hand
    // A part of an hour asked for counts as a whole one, so 2.5 gives 3.
    const int asked = std::max(1, static_cast<int>(std::ceil(hours)));
    // A run stopped early reports just the hours it reached: 4000 s of 5 hours asked gives 2.
    // Otherwise every hour asked for is listed, even one without play.
    return stopped ? std::min(asked, begun) : asked;
}

// Measures the gaps from each purchase to the next, the last one running to the hour's end or the
// end of play. A gap that began in an earlier hour counts at its full length in each hour it
// reaches into. With purchases at 3000, 3900 and 4000 in a game open for 7200 s, hour 1 has gaps
// of 900, 100 and 3200 s, and answers 3200.
std::optional<double> RunSummary::longestWaitInHour(int hour) const {
    const double start = hour * 3600.0;
    const double end = std::min((hour + 1) * 3600.0, playedSeconds);
    // There is no answer for an hour not played, one with the game closed throughout, or one that
    // ends before the first purchase: the time up to that purchase is not a wait.
    if (start >= playedSeconds || !openInHour(hour) || purchases.empty() || purchases.front() >= end)
        return std::nullopt;
    double longest = 0.0;
    for (std::size_t i = 0; i < purchases.size(); ++i) {
        const double from = purchases[i];
        // Stopping here relies on the purchases being in ascending order, as does taking the next
        // entry for the end of the gap.
        if (from >= end) break;
        const double to = i + 1 < purchases.size() ? std::min(purchases[i + 1], end) : end;
        // Time with the game closed and time in the boss room are not waiting. The subtraction
        // expects the visits to lie within the open time; a visit outside it would shorten the
        // wait wrongly.
        if (to > start) longest = std::max(longest, openSecondsBetween(from, to) - secondsInBossRoomBetween(from, to));
    }
    return longest;
}

// The index is the hour, so hours without an answer keep an empty entry instead of being skipped.
std::vector<std::optional<double>> RunSummary::longestWaits() const {
    std::vector<std::optional<double>> waits;
    for (int hour = 0; hour < hoursPlayed(); ++hour) waits.push_back(longestWaitInHour(hour));
    return waits;
}

void RunSummary::write(const std::filesystem::path& file) const {
    // The keys must match those that read asks for; a key renamed here alone makes reading fail,
    // except for the sessions and the waits.
    const json summary{
        {"number", number},
        {"policy", botPolicyName(policy)},
        {"seed", seed},
        {"hours", hours},
        {"playedSeconds", playedSeconds},
        {"openSeconds", openSeconds},
        {"stopped", stopped},
        {"welcomeSeconds", welcomeSeconds},
        {"realSeconds", realSeconds},
        {"firstKill", optionalTime(firstKill)},
        {"firstUpgradeAffordable", optionalTime(firstUpgradeAffordable)},
        {"firstUpgrade", optionalTime(firstUpgrade)},
        {"firstBossFight", optionalTime(firstBossFight)},
        {"levelReached", optionalTimes(levelReached)},
        {"floorsReached", optionalTimes(floorsReached)},
        {"purchases", purchases},
        {"bonuses", bonuses},
        {"bossFightsWon", bossFightsWon},
        {"bossFightsLost", bossFightsLost},
        {"snipes", snipes},
        {"firstBossFightWon", firstBossFightWon ? json(*firstBossFightWon) : json(nullptr)},
        {"chasesSaved", chasesSaved},
        {"chasesLost", chasesLost},
        {"iconsCaught", iconsCaught},
        {"iconsMissed", iconsMissed},
        {"sessions", sessions},
        {"longestWaits", optionalTimes(longestWaits())},
        {"secondsInBossRoom", secondsInBossRoom},
        {"bossRoomVisits", bossRoomVisits},
        {"earnedInBossRoom", earnedInBossRoom},
        {"earnedOnline", earnedOnline},
        {"earnedOffline", earnedOffline},
        {"money", money},
        {"level", level},
        {"floors", floors},
        {"ranks", ranks},
    };
    engine::AtomicFileWriter::write(file, summary.dump(1) + "\n");
}

// Every key read here must be present except the sessions; a missing key or a wrong type throws.
RunSummary RunSummary::read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("could not read " + file.string());
    try {
        const json s = json::parse(in);
        RunSummary summary;
        summary.number = s.at("number").get<int>();
        // A policy name that is not recognised becomes Greedy instead of failing the read.
        summary.policy = botPolicyNamed(s.at("policy").get<std::string>()).value_or(BotPolicy::Greedy);
        summary.seed = s.at("seed").get<unsigned>();
        summary.hours = s.at("hours").get<double>();
        summary.playedSeconds = s.at("playedSeconds").get<double>();
        summary.openSeconds = s.at("openSeconds").get<double>();
        summary.stopped = s.at("stopped").get<bool>();
        summary.welcomeSeconds = s.at("welcomeSeconds").get<double>();
        summary.realSeconds = s.at("realSeconds").get<double>();
        summary.firstKill = readOptional(s.at("firstKill"));
        summary.firstUpgradeAffordable = readOptional(s.at("firstUpgradeAffordable"));
        summary.firstUpgrade = readOptional(s.at("firstUpgrade"));
        summary.firstBossFight = readOptional(s.at("firstBossFight"));
        // One entry more than the highest level lets the level itself be the index; the recorder
        // fills from 1, so entry 0 stays empty. The floors work the same way.
        summary.levelReached = readOptionalTimes(s.at("levelReached"), maxLevel + 1);
        summary.floorsReached = readOptionalTimes(s.at("floorsReached"), maxFloors + 1);
        summary.purchases = s.at("purchases").get<std::vector<double>>();
        summary.bonuses = s.at("bonuses").get<int>();
        summary.bossFightsWon = s.at("bossFightsWon").get<int>();
        summary.bossFightsLost = s.at("bossFightsLost").get<int>();
        summary.snipes = s.at("snipes").get<int>();
        // Null means that no boss fight has ended yet, which is different from a first fight lost.
        if (const json& first = s.at("firstBossFightWon"); !first.is_null())
            summary.firstBossFightWon = first.get<bool>();
        summary.chasesSaved = s.at("chasesSaved").get<int>();
        summary.chasesLost = s.at("chasesLost").get<int>();
        summary.iconsCaught = s.at("iconsCaught").get<int>();
        summary.iconsMissed = s.at("iconsMissed").get<int>();
        // A file without sessions leaves the list empty, and openSecondsBetween then takes the
        // whole time played as open.
        if (s.contains("sessions")) summary.sessions = s.at("sessions").get<std::vector<std::pair<double, double>>>();
        summary.secondsInBossRoom = s.at("secondsInBossRoom").get<double>();
        summary.bossRoomVisits = s.at("bossRoomVisits").get<std::vector<std::pair<double, double>>>();
        summary.earnedInBossRoom = s.at("earnedInBossRoom").get<double>();
        summary.earnedOnline = s.at("earnedOnline").get<double>();
        summary.earnedOffline = s.at("earnedOffline").get<double>();
        summary.money = s.at("money").get<double>();
        summary.level = s.at("level").get<int>();
        summary.floors = s.at("floors").get<int>();
        summary.ranks = s.at("ranks").get<int>();
        return summary;
    } catch (const json::exception& error) {
        // Parse errors and bad fields leave as the same exception type as an unreadable file, with
        // the path in front so that one bad summary among many can be found.
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

}  // namespace game
