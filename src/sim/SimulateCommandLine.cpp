/*
 * Turns option words into a request, and one run's request back into words for the process that
 * plays it. Both parsers hand a table of setters to readOptions, which finds the setter for each
 * name and passes it the value as text. A setter checks the value, writes it into the request, and
 * returns none, or the message that ends the parsing. Fields without an option keep the defaults
 * of their struct. What runArguments writes must stay within what parseRun accepts, so an option
 * added to one belongs in the other.
 */
#include "sim/SimulateCommandLine.hpp"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <sstream>

#include "sim/NumberArguments.hpp"

namespace game {
namespace {

std::optional<double> parseNumber(const std::string& text) { return finiteNumberArgument(text); }
std::optional<long long> parseWhole(const std::string& text) { return wholeNumberArgument(text); }

// The target is written only after the check, so a refused value leaves the default in place. Zero
// is refused but fractions pass: 0.5 is half an hour, 1000 is still accepted and 1000.5 is not.
std::optional<std::string> readHours(double& hours, const std::string& v) {
    auto n = parseNumber(v);
    if (!n || *n <= 0.0 || *n > SimulateCommandLine::maxHours) {
        std::ostringstream message;
        message << "--hours needs simulated hours above 0 and at most " << SimulateCommandLine::maxHours << ", not '"
                << v << "'";
        return message.str();
    }
    hours = *n;
    return std::nullopt;
}

std::optional<std::string> readSeed(std::uint32_t& seed, const std::string& v) {
    auto n = parseWhole(v);
    // The comparison is made in long long, before the cast. Cast first, 4294967296 would wrap to 0
    // and be taken as a valid seed.
    if (!n || *n < 0 || *n > std::numeric_limits<std::uint32_t>::max())
        return "--seed needs a whole number from 0 to 4294967295, not '" + v + "'";
    seed = static_cast<std::uint32_t>(*n);
    return std::nullopt;
}

// `most` is an int, so a number that passes the check fits the cast to int. The smallest value is
// 1: the 0 that means one job per core in SimulationRequest comes only from leaving --jobs out.
std::optional<std::string> readCount(int& count, const std::string& name, int most, const std::string& v) {
    auto n = parseWhole(v);
    if (!n || *n < 1 || *n > most)
        return name + " needs a whole number from 1 to " + std::to_string(most) + ", not '" + v + "'";
    count = static_cast<int>(*n);
    return std::nullopt;
}

std::optional<std::string> readFolder(std::string& folder, const std::string& name, const std::string& v) {
    // An empty value can come from `--out=` or from an empty argument. Refusing it lets an empty
    // string in a request mean "not given", which parseRun and runArguments rely on. Whether the
    // path exists is not looked at here.
    if (v.empty()) return name + " needs a folder";
    folder = v;
    return std::nullopt;
}

// Several policies are given as a list: --policy greedy,idle. Each plays once, into its own
// files: a policy named twice would write the same files and saved game from two runs at once.
std::optional<std::string> readPolicies(std::vector<BotPolicy>& policies, const std::string& v) {
    // Drops the default greedy, and also the list of an earlier --policy, so the last one given
    // counts alone.
    policies.clear();
    const std::string needs = "--policy needs " + botPolicyList() + " (or several, comma-separated), not '" + v + "'";
    std::size_t start = 0;
    while (true) {
        // For "greedy,idle" the first comma is at 6, which gives "greedy" and start 7; the next
        // search finds none, so the rest, "idle", is the last name. For "greedy," start 7 equals
        // the length, where substr still works and gives an empty name, so the list is refused.
        const std::size_t comma = v.find(',', start);
        const std::string name = v.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const auto policy = botPolicyNamed(name);  // an empty name, first, last or between, is none
        if (!policy) return needs;
        if (std::find(policies.begin(), policies.end(), *policy) != policies.end())
            return "--policy names " + name + " twice: each policy plays once (--runs gives it more runs)";
        policies.push_back(*policy);
        if (comma == std::string::npos) return std::nullopt;
        start = comma + 1;
    }
}

// The request is a parameter and not captured, so one table built on the first call can serve
// later requests too.
template <class Request>
using Setter = std::function<std::optional<std::string>(Request&, const std::string&)>;

// Walks `--name value` and `--name=value` pairs through the table of `setters`.
template <class Request>
std::optional<std::string> readOptions(Request& request, const std::vector<std::string>& arguments,
                                       const std::map<std::string, Setter<Request>>& setters) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> value;
        // Only words that begin with "--" are split, and at the first '=', so `--out=a=b` gives
        // the value "a=b". `--out=` gives a value that is present but empty, so the next word is
        // not taken in its place.
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        auto setter = setters.find(name);
        if (setter == setters.end()) {
            // A word that does not begin with a dash is most likely a stray value, so it gets a
            // message of its own. Both messages quote the whole word, with any "=value" part.
            if (name.rfind('-', 0) != 0) return "unexpected argument '" + arguments[i] + "'";
            return "unknown option '" + arguments[i] + "' for simulate";
        }
        if (!value) {
            if (i + 1 >= arguments.size()) return name + " needs a value";
            // The next word is taken whatever it looks like, and the index moves past it. So
            // `--seed -1` reaches readSeed as "-1" and is refused there with a message about the
            // range.
            value = arguments[++i];
        }
        // The first problem ends the walk. An option given twice runs its setter twice, and the
        // later value stands.
        if (auto problem = setter->second(request, *value)) return problem;
    }
    return std::nullopt;
}

}  // namespace

std::variant<SimulationRequest, SimulateCommandLine::Error> SimulateCommandLine::parse(
    const std::vector<std::string>& arguments) {
    using S = Setter<SimulationRequest>;
    static const std::map<std::string, S> setters{
        {"--hours", [](SimulationRequest& r, const std::string& v) { return readHours(r.hours, v); }},
        {"--policy", [](SimulationRequest& r, const std::string& v) { return readPolicies(r.policies, v); }},
        {"--runs", [](SimulationRequest& r, const std::string& v) { return readCount(r.runs, "--runs", maxRuns, v); }},
        {"--seed", [](SimulationRequest& r, const std::string& v) { return readSeed(r.seed, v); }},
        {"--assets",
         [](SimulationRequest& r, const std::string& v) { return readFolder(r.assetsDirectory, "--assets", v); }},
        {"--out", [](SimulationRequest& r, const std::string& v) { return readFolder(r.outDirectory, "--out", v); }},
        {"--jobs", [](SimulationRequest& r, const std::string& v) { return readCount(r.jobs, "--jobs", maxJobs, v); }},
    };
    SimulationRequest request;
    if (auto problem = readOptions(request, arguments, setters)) return Error{*problem};
    return request;
}

std::variant<RunRequest, SimulateCommandLine::Error> SimulateCommandLine::parseRun(
    const std::vector<std::string>& arguments) {
    using S = Setter<RunRequest>;
    static const std::map<std::string, S> setters{
        {"--number", [](RunRequest& r, const std::string& v) { return readCount(r.number, "--number", maxRuns, v); }},
        {"--policy",
         [](RunRequest& r, const std::string& v) -> std::optional<std::string> {
             // One run plays one policy, so a list such as "greedy,idle" is looked up as a single
             // name here and not split as readPolicies does.
             auto policy = botPolicyNamed(v);
             if (!policy) return "--policy needs " + botPolicyList() + ", not '" + v + "'";
             r.policy = *policy;
             return std::nullopt;
         }},
        {"--seed", [](RunRequest& r, const std::string& v) { return readSeed(r.seed, v); }},
        {"--hours", [](RunRequest& r, const std::string& v) { return readHours(r.hours, v); }},
        {"--assets", [](RunRequest& r, const std::string& v) { return readFolder(r.assetsDirectory, "--assets", v); }},
        {"--data-dir",
         [](RunRequest& r, const std::string& v) { return readFolder(r.dataDirectory, "--data-dir", v); }},
        {"--csv", [](RunRequest& r, const std::string& v) { return readFolder(r.csvFile, "--csv", v); }},
        {"--summary", [](RunRequest& r, const std::string& v) { return readFolder(r.summaryFile, "--summary", v); }},
    };
    RunRequest run;
    if (auto problem = readOptions(run, arguments, setters)) return Error{*problem};
    // These three have no default, and readFolder never stores an empty value, so an empty string
    // here means the option was not given. --assets may stay empty.
    if (run.dataDirectory.empty() || run.csvFile.empty() || run.summaryFile.empty())
        return Error{"simulate-run needs --data-dir, --csv and --summary"};
    return run;
}

std::vector<std::string> SimulateCommandLine::runArguments(const RunRequest& run) {
    std::ostringstream hours;
    // 17 significant digits bring a double back exactly. With the stream's usual 6, a third of an
    // hour would reach the run as 0.333333, and its length would differ from the one asked for.
    hours.precision(17);
    hours << run.hours;
    // The command word comes first for the program that is started; parseRun expects the list
    // without it.
    std::vector<std::string> arguments{runCommand,
                                       "--number",
                                       std::to_string(run.number),
                                       "--policy",
                                       botPolicyName(run.policy),
                                       "--seed",
                                       std::to_string(run.seed),
                                       "--hours",
                                       hours.str(),
                                       "--data-dir",
                                       run.dataDirectory,
                                       "--csv",
                                       run.csvFile,
                                       "--summary",
                                       run.summaryFile};
    // An empty folder is left out rather than passed on, since readFolder would refuse it;
    // parseRun then leaves the field empty, which gives the same request.
    if (!run.assetsDirectory.empty()) {
        arguments.emplace_back("--assets");
        arguments.push_back(run.assetsDirectory);
    }
    return arguments;
}

std::string SimulateCommandLine::usage() {
    // The defaults and the limit of 1000 hours are written out by hand, so a change to
    // SimulationRequest or maxHours has to be repeated in this text.
    return "Usage: deadrise simulate [--hours H] [--policy NAME] [--runs N] [--seed S]\n"
           "                         [--assets DIR] [--out DIR] [--jobs J]\n"
           "\n"
           "Plays the real game headless with a bot for H simulated hours and writes the pacing:\n"
           "DIR/run-N.csv (a row every 10 simulated seconds), DIR/pacing.md (the milestones and\n"
           "the longest waits, with the spread of several runs) and DIR/pacing.png (gnuplot).\n"
           "\n"
           "  --hours H      simulated hours of each run (default 1, at most 1000)\n"
           "  --policy NAME  greedy (default): buys what pays back soonest, levels up, takes bonuses\n"
           "                 idle:   never touches anything\n"
           "                 casual: plays greedy for 5 minutes every 3 hours, closed in between\n"
           "                 ads:    greedy, and every bonus through its video\n"
           "                 human:  from the screen alone, with a person's reaction, aim and pace\n"
           "                 several, comma-separated, are compared: greedy,idle\n"
           "  --runs N       runs of each policy (default 1); run N plays seed S+N\n"
           "  --seed S       the first seed (default 1)\n"
           "  --assets DIR   the balance to play (default: the game's own assets)\n"
           "  --out DIR      where the tables and the plot go (default sim/)\n"
           "  --jobs J       runs at a time, each its own process (default: one per core)\n"
           "\n"
           "Ctrl+C stops the runs and writes the tables of what was played. Exit codes: 0 done,\n"
           "1 a run failed (or the output could not be written), 2 a bad command line.\n";
}

}  // namespace game
