/*
 * Makes, lists, checks and prunes the dated copies of the saved game in one folder. The file name
 * is the whole record of a copy: make writes time, sequence and reason into it, and list parses
 * them back and sorts. The other steps build on that order: inspect opens each listed copy,
 * newestWhole takes the first readable one, and rotate hands the times to Kept and deletes what it
 * rejects. No list is held between calls, so each call sees the folder as it is then.
 */
#include "datafolder/Backups.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <regex>
#include <stdexcept>

#include <unistd.h>

#include <spdlog/fmt/fmt.h>

#include "core/SavedGame.hpp"
#include "core/SavedGameRules.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/SystemClock.hpp"
#include "platform/store/SqliteStore.hpp"
#include "platform/store/StoreError.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr int kMostInOneSecond = 100;  // NN has two digits

struct ReasonName {
    Backups::Reason reason;
    std::string_view inName;
    std::string_view listed;
};

// The inName texts must be lowercase letters, since the pattern in parseName accepts nothing else
// there. Changing one makes existing copies with the old word unknown to list and rotate.
constexpr std::array<ReasonName, 3> kReasons{{
    {Backups::Reason::Hourly, "hourly", "hourly"},
    {Backups::Reason::BeforeImport, "import", "before import"},
    {Backups::Reason::BeforeRestore, "restore", "before restore"},
}};

// Every Reason needs a row in kReasons, because the search result is dereferenced without a check.
const ReasonName& namesOf(Backups::Reason reason) {
    return *std::find_if(kReasons.begin(), kReasons.end(),
                         [reason](const ReasonName& r) { return r.reason == reason; });
}

// Rounds down for a positive divisor, also below zero: -1 second gives day -1, where plain
// division would give day 0 and merge two days.
std::int64_t floorDivide(std::int64_t value, std::int64_t by) { return value / by - (value % by < 0 ? 1 : 0); }

std::tm universal(std::int64_t seconds) {
    return engine::Clock::toUniversalTime(system_clock::time_point(std::chrono::seconds(seconds)));
}

// The fields are zero-padded to fixed widths that parseName expects, so both must change together.
// Second 90123 with sequence 0 and Hourly gives "savegame-19700102-010203Z-00-hourly.db".
std::string fileName(std::int64_t seconds, int sequence, Backups::Reason reason) {
    const std::tm t = universal(seconds);
    return fmt::format("savegame-{:04}{:02}{:02}-{:02}{:02}{:02}Z-{:02}-{}.db", t.tm_year + 1900, t.tm_mon + 1,
                       t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, sequence, namesOf(reason).inName);
}

int number(const std::ssub_match& match) { return std::stoi(match.str()); }

// The copy a file name stands for, when it is one of the game's.
std::optional<Backups::Copy> parseName(const fs::path& path) {
    // The whole name has to match, so an unfinished "….db.partial-PID" file is not taken for a
    // copy.
    static const std::regex pattern(R"(savegame-(\d{4})(\d{2})(\d{2})-(\d{2})(\d{2})(\d{2})Z-(\d{2})-([a-z]+)\.db)");
    const std::string name = path.filename().string();
    std::smatch match;
    if (!std::regex_match(name, match, pattern)) return std::nullopt;
    const auto reason =
        std::find_if(kReasons.begin(), kReasons.end(), [&](const ReasonName& r) { return r.inName == match[8].str(); });
    const year_month_day date{year{number(match[1])}, month{static_cast<unsigned>(number(match[2]))},
                              day{static_cast<unsigned>(number(match[3]))}};
    const int hour = number(match[4]), minute = number(match[5]), second = number(match[6]);
    // The pattern checks digits only; this turns away dates such as 30 February and unknown
    // reasons.
    if (reason == kReasons.end() || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const std::int64_t days = sys_days(date).time_since_epoch().count();
    // For 1970-01-02 01:02:03 the sum is 86400 + 3600 + 120 + 3 = 90123, the value fileName
    // started from.
    return Backups::Copy{path, days * kSecondsPerDay + hour * 3600 + minute * 60 + second, number(match[7]),
                         reason->reason};
}

// Those made with the right clock first, then those ahead of it; newest first in each.
bool listedFirst(const Backups::Copy& a, const Backups::Copy& b) {
    // When just one of the two is ahead, a comes first exactly if b is the one ahead.
    if (a.aheadOfClock != b.aheadOfClock) return b.aheadOfClock;
    return a.universalTime != b.universalTime ? a.universalTime > b.universalTime : a.sequence > b.sequence;
}

// The limit itself is still allowed: 300 seconds after now is not ahead, 301 is.
bool aheadOf(std::int64_t now, std::int64_t universalTime) { return universalTime - now > Backups::ClockAllowance; }

// A process that may still be writing its copy: it runs (or is another user's, which we may not signal).
bool processRuns(long pid) {
    // Zero and negative values would address process groups in kill, and a ten-digit number may
    // not fit pid_t.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
    if (pid == ::getpid()) return true;
    // Signal 0 delivers nothing and only tests whether the process can be signalled.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool pathExists(const fs::path& path) {
    std::error_code ignored;
    // The link itself is looked at, not its target, so a dangling link still counts as a name in
    // use.
    return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

Backups::Backups(const std::filesystem::path& dataFolder, const engine::Clock& clock)
    : folder_(dataFolder / "backups"), clock_(clock) {}

const engine::Clock& Backups::DefaultClock() {
    // Static, so that the reference stored in clock_ stays valid after the constructor's default
    // argument is evaluated.
    static const engine::SystemClock clock;  // holds nothing: a view of the system's time
    return clock;
}

std::int64_t Backups::now() const { return floor<seconds>(clock_.now().time_since_epoch()).count(); }

std::vector<Backups::Copy> Backups::list() const {
    std::error_code error;
    if (!pathExists(folder_)) return {};
    if (!fs::is_directory(folder_, error))
        throw std::runtime_error("the backups' folder " + folder_.string() + " is not a folder");
    std::vector<Copy> copies;
    // Read once, so that all copies are judged against the same moment.
    const std::int64_t present = now();
    for (fs::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
        if (!entry->is_regular_file(error)) continue;
        if (auto copy = parseName(entry->path())) {
            copy->aheadOfClock = aheadOf(present, copy->universalTime);
            copies.push_back(std::move(*copy));
        }
    }
    // A failed step also ends the loop, and without this check a partly read folder would pass for
    // a complete list.
    if (error) throw std::runtime_error("cannot read the backups' folder " + folder_.string() + ": " + error.message());
    std::sort(copies.begin(), copies.end(), listedFirst);
    return copies;
}

std::vector<Backups::Inspected> Backups::inspect() const {
    std::vector<Inspected> inspected;
    for (Copy& copy : list()) {
        Inspected entry{std::move(copy), std::nullopt, ""};
        try {
            const engine::SqliteStore store(entry.copy.path, engine::SqliteStore::ReadOnly{});
            entry.summary = SavedGameSummary::Of(store);
            // A copy that the game would refuse to load is no whole copy, however well it reads.
            if (entry.summary->version <= SavedGame::Version)
                entry.damage = SavedGameRules::ProblemIn(store).value_or("");
        } catch (const engine::StoreError& error) {
            entry.damage = error.what();
        }
        inspected.push_back(std::move(entry));
    }
    return inspected;
}

std::optional<Backups::Inspected> Backups::newestWhole() const {
    // Copies ahead of the clock are listed last, so one is chosen only when no other is readable.
    for (Inspected& copy : inspect())
        if (Readable(copy)) return std::move(copy);
    return std::nullopt;
}

bool Backups::Readable(const Inspected& copy) {
    // The damage is tested as well as the summary, because a copy can yield a summary and still
    // break the rules.
    return copy.summary && copy.summary->version <= SavedGame::Version && copy.damage.empty();
}

Backups::Copy Backups::make(const engine::SqliteStore& store, Reason reason, engine::Clock::TimePoint now) const {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (!fs::is_directory(folder_, error))
        throw std::runtime_error("cannot make the backups' folder " + folder_.string() +
                                 (error ? ": " + error.message() : ": a file of that name is in the way"));
    Copy copy{{}, floor<seconds>(now.time_since_epoch()).count(), 0, reason};
    for (;; ++copy.sequence) {
        // Sequences 0 to 99 are tried; 100 would need a third digit, which parseName does not
        // accept.
        if (copy.sequence == kMostInOneSecond)
            throw std::runtime_error("too many backups made in one second in " + folder_.string());
        copy.path = folder_ / fileName(copy.universalTime, copy.sequence, reason);
        // A number counts as taken whatever the reason: with 00-hourly present, an import in the
        // same second gets 01. The sequence alone then orders copies of one second.
        const bool taken = std::any_of(kReasons.begin(), kReasons.end(), [&](const ReasonName& r) {
            return pathExists(folder_ / fileName(copy.universalTime, copy.sequence, r.reason));
        });
        if (!taken) break;
    }
    // A copy of a damaged file would be no backup, and its rotation could take a sound one away.
    if (const auto damage = store.findDamage())
        throw std::runtime_error(
            fmt::format("the saved game \"{}\" is damaged ({}), so no copy of it was made; its "
                        "next save sets it aside and writes the game into a new file",
                        store.path().string(), *damage));
    store.copyTo(copy.path);  // a StoreError is a std::runtime_error naming the copy
    return copy;
}

void Backups::rotate(const std::optional<Copy>& justMade) const {
    const std::vector<Copy> copies = list();
    std::vector<std::int64_t> times;
    for (const Copy& copy : copies) times.push_back(copy.universalTime);
    const std::vector<bool> kept = Kept(times, now());
    for (std::size_t i = 0; i < copies.size(); ++i) {
        // Kept can reject the new copy, for instance when eight others of the same day are dated
        // slightly later but within the allowance.
        if (kept[i] || (justMade && copies[i].path == justMade->path)) continue;
        std::error_code error;
        fs::remove(copies[i].path, error);
        if (error)
            engine::Log::warning("The old backup \"{}\" could not be removed: {}", copies[i].path.string(),
                                 error.message());
    }
}

void Backups::removeStrayPartials() const {
    static const std::regex partial(R"((.+\.db)\.partial-(\d{1,10})(-journal|-wal|-shm)?)");
    std::error_code error;
    // A missing folder sets the error and gives an end iterator, so nothing happens and nothing is
    // thrown.
    for (fs::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::smatch match;
        // The part before ".partial-" must itself be a valid copy name, so other programs' partial
        // files are left alone.
        if (!std::regex_match(name, match, partial) || !parseName(match[1].str())) continue;
        if (processRuns(std::stol(match[2].str()))) continue;
        std::error_code removal;
        if (fs::remove(entry->path(), removal))
            engine::Log::info("The unfinished backup \"{}\" of a process that is gone was removed",
                              entry->path().string());
        else if (removal)
            engine::Log::warning("The unfinished backup \"{}\" could not be removed: {}", entry->path().string(),
                                 removal.message());
    }
}

// Relies on the newest-first order: the first copy met of a day is taken as that day's newest.
// With twelve copies today and two yesterday, today's first eight stay, the other four go, and
// yesterday's newer one stays as the second day.
std::vector<bool> Backups::Kept(const std::vector<std::int64_t>& universalTimes, std::int64_t now) {
    std::vector<bool> kept(universalTimes.size(), false);
    std::vector<std::int64_t> days;  // the days whose newest copy is kept, latest first
    std::size_t counted = 0;         // copies made with the right clock, newest first
    for (std::size_t i = 0; i < universalTimes.size(); ++i) {
        if (aheadOf(now, universalTimes[i])) {
            kept[i] = true;
            continue;
        }
        // The copy is counted even when the daily rule keeps it too, so one copy can fill both an
        // hourly and a daily place.
        if (counted++ < HourlyKept) kept[i] = true;
        const std::int64_t day = floorDivide(universalTimes[i], kSecondsPerDay);
        // Days without copies use up no place, so the seven days may reach back further than a
        // week.
        if (days.size() < DailyKept && std::find(days.begin(), days.end(), day) == days.end()) {
            days.push_back(day);
            kept[i] = true;
        }
    }
    return kept;
}

bool Backups::WorthCopying(const engine::SqliteStore& store) { return !store.entries().empty(); }

std::string Backups::TimeText(std::int64_t universalTime) {
    const std::tm t = universal(universalTime);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} UTC", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                       t.tm_min, t.tm_sec);
}

std::string_view Backups::ReasonText(Reason reason) { return namesOf(reason).listed; }

}  // namespace game
