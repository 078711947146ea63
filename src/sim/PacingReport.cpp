/*
 * Turns the summaries of simulated runs into one Markdown text. Markdown sorts the runs into
 * groups by policy and hands each group, as a list of pointers into the caller's vector, to
 * milestones, waits, earnings and bossRoomNote, whose texts follow one another in that order. The
 * tables are built from header and row, which must agree on the number of columns for the same
 * list of runs. Figures travel as optional numbers: a run that has none still gets its cell,
 * filled by the row's formatter, but has no part in the spread.
 */
#include "sim/PacingReport.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>

#include "core/Utils.hpp"

namespace game {
namespace {

using Value = std::optional<double>;
using Column = std::function<Value(const RunSummary&)>;

// Runs beyond this many are shown by their spread alone.
constexpr std::size_t kMostRunColumns = 8;

std::string money(double amount) { return "$ " + Utils::StringFromNumber(amount); }

// Writes the line of column names and the alignment line under it. The conditions here are those
// of row: change one and the cells no longer stand under their names.
std::string header(const std::vector<const RunSummary*>& runs, const std::string& first) {
    std::ostringstream out;
    out << "| " << first << " |";
    if (runs.size() <= kMostRunColumns)
        for (const RunSummary* run : runs) out << " run " << run->number << " |";
    if (runs.size() > 1) out << " min | median | max |";
    out << "\n|---|";
    // One run gives 1 column and no spread, three runs give 3 + 3 = 6, and nine runs give the 3 of
    // the spread alone.
    const std::size_t columns = (runs.size() <= kMostRunColumns ? runs.size() : 0) + (runs.size() > 1 ? 3 : 0);
    for (std::size_t i = 0; i < columns; ++i) out << "---:|";
    return out.str() + "\n";
}

// One row: each run's value, then the spread of the runs that have one.
std::string row(const std::vector<const RunSummary*>& runs, const std::string& name, const Column& value,
                const std::function<std::string(const Value&)>& shown) {
    std::ostringstream out;
    out << "| " << name << " |";
    std::vector<double> values;
    for (const RunSummary* run : runs) {
        // An empty value is still passed to `shown`, so that the later cells of the row keep their
        // columns.
        const Value v = value(*run);
        if (v) values.push_back(*v);
        if (runs.size() <= kMostRunColumns) out << " " << shown(v) << " |";
    }
    if (runs.size() > 1) {
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        // The values are sorted by now: 3, 5, 9 give values[1] = 5, and 3, 5, 9, 11 give (5 + 9) /
        // 2 = 7. With no values the first branch is taken, so nothing is read from the empty
        // vector.
        const Value median = n == 0  ? Value{}
                             : n % 2 ? Value{values[n / 2]}
                                     : Value{(values[n / 2 - 1] + values[n / 2]) / 2};
        // When only some runs have the figure, the median says so, as in "(2 of 3)": a milestone
        // that one run never reached would otherwise look as if all had reached it. With no values
        // at all the formatter's text for an empty value is enough.
        const std::string missing =
            n < runs.size() && n > 0 ? " (" + std::to_string(n) + " of " + std::to_string(runs.size()) + ")" : "";
        out << " " << shown(n ? Value{values.front()} : Value{}) << " | " << shown(median) << missing << " | "
            << shown(n ? Value{values.back()} : Value{}) << " |";
    }
    return out.str() + "\n";
}

std::string milestones(const std::vector<const RunSummary*>& runs) {
    std::string out = "Milestones, in simulated time since the game was first opened:\n\n" + header(runs, "milestone");
    auto time = [](const Value& v) { return PacingReport::Time(v); };
    out += row(
        runs, "first kill, after the welcome picture",
        [](const RunSummary& r) -> Value {
            // The welcome picture's time is taken off this milestone alone; the others count from
            // the first opening. A first kill at 12.5 s after a welcome of 4 s reads 8.5 s.
            if (!r.firstKill) return std::nullopt;
            return *r.firstKill - r.welcomeSeconds;
        },
        time);
    out += row(
        runs, "first upgrade affordable", [](const RunSummary& r) { return r.firstUpgradeAffordable; }, time);
    out += row(
        runs, "first upgrade bought", [](const RunSummary& r) { return r.firstUpgrade; }, time);
    out += row(
        runs, "first boss fight", [](const RunSummary& r) { return r.firstBossFight; }, time);
    // The level itself is the index, up to and including maxLevel, so levelReached needs maxLevel
    // + 1 entries. floorsReached is read in the same way below.
    for (int level = 1; level <= RunSummary::maxLevel; ++level)
        out += row(
            runs, "level " + std::to_string(level), [level](const RunSummary& r) { return r.levelReached[level]; },
            time);
    for (int floors = 2; floors <= RunSummary::maxFloors; ++floors)
        out += row(
            runs, std::to_string(floors) + " floors", [floors](const RunSummary& r) { return r.floorsReached[floors]; },
            time);
    return out;
}

// Goes over the runs twice: first to collect their waits, the hours of the longest run and whether
// an hour was closed anywhere, which the introduction needs to know, then to write one row per
// hour.
std::string waits(const std::vector<const RunSummary*>& runs) {
    int hours = 0;
    bool everClosed = false;
    // Keyed by the address of the summary. The column function below looks a run up by `&r`, which
    // works because row passes on the very object the pointer refers to; given a copy, `at` would
    // throw.
    std::map<const RunSummary*, std::vector<Value>> longest;  // the figures of each run's JSON
    for (const RunSummary* run : runs) {
        longest[run] = run->longestWaits();
        hours = std::max(hours, run->hoursPlayed());
        for (int hour = 0; hour < run->hoursPlayed(); ++hour) everClosed = everClosed || !run->openInHour(hour);
    }
    std::string out =
        "\nThe longest wait between two purchases (upgrades and floors) in each hour, time in the boss room left out";
    out += everClosed
               ? "; only the time the game is open counts, and an hour it stays closed all through reads closed:\n\n"
               : ":\n\n";
    out += header(runs, "hour");
    for (int hour = 0; hour < hours; ++hour) {
        // The hour reads "closed" only if every run of the group played it and had it closed
        // throughout. If one of two runs ended before this hour, the empty cells show a dash
        // instead, since for that run the hour did not exist.
        bool closed = true;
        for (const RunSummary* run : runs) closed = closed && hour < run->hoursPlayed() && !run->openInHour(hour);
        out += row(
            runs, std::to_string(hour + 1),
            [hour, &longest](const RunSummary& r) -> Value {
                const std::vector<Value>& waits = longest.at(&r);
                // Hours count from 0 here and from 1 in the row's name. A run with fewer hours
                // than the longest one has no entry for this hour and yields an empty value.
                return hour < static_cast<int>(waits.size()) ? waits[static_cast<std::size_t>(hour)] : Value{};
            },
            [closed](const Value& v) { return v || !closed ? PacingReport::Time(v) : std::string("closed"); });
    }
    return out;
}

// Each row pairs a figure with the formatter that suits it; the same formatter also writes the
// minimum, median and maximum, so it has to cope with an empty value.
std::string earnings(const std::vector<const RunSummary*>& runs) {
    std::string out = "\nAt the end, and what was earned:\n\n" + header(runs, "");
    auto amount = [](const Value& v) { return v ? money(*v) : std::string("—"); };
    // The cast drops the fraction, which matters for a median of two middle values: 3 and 4 give
    // 3.5, shown as 3.
    auto whole = [](const Value& v) { return v ? std::to_string(static_cast<long long>(*v)) : std::string("—"); };
    auto percent = [](const Value& v) {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f %%", v ? *v : 0.0);
        return v ? std::string(text) : std::string("—");
    };
    out += row(
        runs, "money", [](const RunSummary& r) { return r.money; }, amount);
    out += row(
        runs, "level", [](const RunSummary& r) { return r.level; }, whole);
    out += row(
        runs, "floors", [](const RunSummary& r) { return r.floors; }, whole);
    out += row(
        runs, "ranks bought", [](const RunSummary& r) { return r.ranks; }, whole);
    out += row(
        runs, "purchases", [](const RunSummary& r) { return static_cast<double>(r.purchases.size()); }, whole);
    out += row(
        runs, "bonuses taken", [](const RunSummary& r) { return r.bonuses; }, whole);
    out += row(
        runs, "boss fights won", [](const RunSummary& r) { return r.bossFightsWon; }, whole);
    out += row(
        runs, "boss fights lost", [](const RunSummary& r) { return r.bossFightsLost; }, whole);
    out += row(
        runs, "sniper shots", [](const RunSummary& r) { return r.snipes; }, whole);
    out += row(
        runs, "first boss fight won (1 yes, 0 no)",
        [](const RunSummary& r) -> Value {
            // A run without a boss fight gives no value rather than 0, so that it does not count
            // as a fight lost.
            if (!r.firstBossFightWon) return std::nullopt;
            return *r.firstBossFightWon ? 1.0 : 0.0;
        },
        whole);
    out += row(
        runs, "chases saved", [](const RunSummary& r) { return r.chasesSaved; }, whole);
    out += row(
        runs, "chases lost", [](const RunSummary& r) { return r.chasesLost; }, whole);
    out += row(
        runs, "icons caught", [](const RunSummary& r) { return r.iconsCaught; }, whole);
    out += row(
        runs, "icons missed", [](const RunSummary& r) { return r.iconsMissed; }, whole);
    out += row(
        runs, "time in the boss room", [](const RunSummary& r) { return r.secondsInBossRoom; },
        [](const Value& v) { return PacingReport::Time(v); });
    out += row(
        runs, "earned in the boss room", [](const RunSummary& r) { return r.earnedInBossRoom; }, amount);
    out += row(
        runs, "earned online", [](const RunSummary& r) { return r.earnedOnline; }, amount);
    out += row(
        runs, "earned offline", [](const RunSummary& r) { return r.earnedOffline; }, amount);
    out += row(
        runs, "offline share",
        [](const RunSummary& r) -> Value {
            // With 300 earned online and 100 offline the share is 100 * 100 / 400 = 25.0 %. A run
            // that earned nothing reads 0 instead of dividing by zero.
            const double total = r.earnedOnline + r.earnedOffline;
            return total > 0.0 ? 100.0 * r.earnedOffline / total : 0.0;
        },
        percent);
    out += row(
        runs, "hours open", [](const RunSummary& r) { return r.openSeconds / 3600.0; },
        [](const Value& v) {
            char text[16];
            std::snprintf(text, sizeof text, "%.2f", v.value_or(0.0));
            return std::string(text);
        });
    return out;
}

// Whether the building went on earning while the boss room was shown, as these runs saw it.
std::string bossRoomNote(const std::vector<const RunSummary*>& runs) {
    // Time and money are added up over the runs before dividing, so longer visits weigh more: 100
    // in 20 s and 400 in 30 s make 500 / 50 = 10 a second, not the mean of the two rates.
    double seconds = 0.0;
    double earned = 0.0;
    for (const RunSummary* run : runs) {
        seconds += run->secondsInBossRoom;
        earned += run->earnedInBossRoom;
    }
    if (seconds <= 0.0) return "\nThe boss room was never entered.\n";
    // A visit of a few frames measures nothing: one kill paid then would pass for a rate.
    if (seconds < PacingReport::shortestMeasurableSiege) return "";
    if (earned <= 0.0)
        return "\nThe building stands still during a boss fight: nothing came in while the room was shown.\n";
    char text[160];
    std::snprintf(text, sizeof text,
                  "\nThe building goes on earning during a boss fight: %s a second while the room was shown.\n",
                  money(earned / seconds).c_str());
    return text;
}

// "10 h", or for runs stopped early how long they played: "10 h asked, stopped after 1:02:03"
// (with several runs, the shortest to the longest).
std::string lengthOf(const std::vector<const RunSummary*>& runs) {
    // Needs at least one run, which Markdown ensures by creating a group only together with its
    // first run. The hours asked for are read from that run and stand for the whole group.
    std::ostringstream out;
    out << runs.front()->hours << " h";
    double shortest = runs.front()->playedSeconds;
    double longest = shortest;
    bool stopped = false;
    for (const RunSummary* run : runs) {
        stopped = stopped || run->stopped;
        shortest = std::min(shortest, run->playedSeconds);
        longest = std::max(longest, run->playedSeconds);
    }
    if (!stopped) return out.str();
    out << " asked, stopped after " << PacingReport::Time(shortest);
    // The texts are compared, not the numbers: two runs a fraction of a second apart can read the
    // same, and "1:02:03 to 1:02:03" would say nothing.
    if (PacingReport::Time(longest) != PacingReport::Time(shortest)) out << " to " << PacingReport::Time(longest);
    return out.str();
}

}  // namespace

std::string PacingReport::Time(const std::optional<double>& seconds) {
    if (!seconds) return "—";
    char text[32];
    // A negative time is shown as zero.
    const double s = std::max(0.0, *seconds);
    if (s < 60.0) {
        std::snprintf(text, sizeof text, "%.1f s", s);
    } else {
        // Rounded before it is split, so that the carry reaches the minutes and hours: 3599.6
        // becomes 3600 and reads 1:00:00, never 59:60. 3725 gives 1 hour, 62 % 60 = 2 minutes and
        // 5 seconds, so 1:02:05.
        const long long whole = static_cast<long long>(std::llround(s));
        if (whole < 3600)
            std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
        else
            std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    }
    return text;
}

// The groups hold pointers into `runs`, so the vector must stay unchanged until the text is
// complete.
std::string PacingReport::Markdown(const std::vector<RunSummary>& runs, bool stopped) {
    // The policies in the order they were asked for, as the runs come.
    std::vector<std::pair<BotPolicy, std::vector<const RunSummary*>>> byPolicy;
    for (const RunSummary& run : runs) {
        // Searching the groups already made keeps them in order of first appearance, and a
        // policy's runs need not stand next to each other. Inserting can move the groups, hence
        // the iterator is taken anew from `insert`.
        auto group =
            std::find_if(byPolicy.begin(), byPolicy.end(), [&](const auto& g) { return g.first == run.policy; });
        if (group == byPolicy.end()) group = byPolicy.insert(byPolicy.end(), {run.policy, {}});
        group->second.push_back(&run);
    }
    std::ostringstream out;
    out << "# Pacing\n\n";
    if (stopped) out << "Stopped by Ctrl+C: the tables hold what was played until then.\n\n";
    out << "Times are simulated (h:mm:ss, or seconds under a minute); run N plays seed S+N; a casual player\n"
           "opens the game for 5 minutes every 3 hours: its milestones count the time between, its waits only the\n"
           "time open.\n";
    for (const auto& [policy, list] : byPolicy) {
        out << "\n## " << botPolicyName(policy) << ": " << list.size() << (list.size() == 1 ? " run" : " runs")
            << " of " << lengthOf(list) << ", seeds";
        for (const RunSummary* run : list) out << " " << run->seed;
        out << "\n\n" << milestones(list) << waits(list) << earnings(list) << bossRoomNote(list);
    }
    return out.str();
}

}  // namespace game
