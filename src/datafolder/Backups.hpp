#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SavedGameSummary.hpp"
#include "platform/base/Clock.hpp"

namespace engine {
class SqliteStore;
}  // namespace engine

namespace game {

/// The copies of the saved game kept in "backups" of the data folder, made with SQLite's online
/// backup before an import, before a restore and once an hour of play.
///
/// A copy is named "savegame-YYYYMMDD-HHMMSSZ-NN-REASON.db": the universal time it was made, NN
/// a count from 00 for copies made in the same second, REASON "hourly", "import" or "restore";
/// so the names sort by time and no copy is ever written over. After each copy the folder is
/// rotated: the 8 newest copies stay (the hourly ones), and so does the newest copy of each of
/// the 7 latest calendar days (universal time) that have copies (the daily ones); every other
/// copy is removed. Copies made before an import or a restore count like the others. Files
/// not named so are not the game's: never listed, never removed.
///
/// A copy dated more than `ClockAllowance` after now was made while the clock ran ahead: it
/// is kept apart, listed after the others, neither counted among the newest nor removed by the
/// rotation, until the clock reaches its date; so the copies made with the right clock stay.
/// The copy just made is never removed by the rotation that follows it.
class Backups {
public:
    enum class Reason { Hourly, BeforeImport, BeforeRestore };
    struct Copy {
        std::filesystem::path path;
        std::int64_t universalTime = 0;  ///< seconds since 1970-01-01 00:00:00 UTC
        int sequence = 0;
        Reason reason = Reason::Hourly;
        bool aheadOfClock = false;  ///< dated after now by more than the allowance
    };
    /// A copy as it reads: its summary, or why it cannot be read.
    struct Inspected {
        Copy copy;
        std::optional<SavedGameSummary> summary;  ///< none: damaged
        std::string damage;  ///< what is wrong with a damaged copy, or one that holds what no game reaches
    };

    static constexpr std::size_t HourlyKept = 8;
    static constexpr std::size_t DailyKept = 7;
    /// How far after now a copy may be dated and still count as made with the right clock
    /// (a clock set right by a few minutes).
    static constexpr std::int64_t ClockAllowance = 300;

    /// `clock` (which must outlive the backups) says what "now" is; by default the system's.
    explicit Backups(const std::filesystem::path& dataFolder, const engine::Clock& clock = DefaultClock());
    /// "<data folder>/backups".
    const std::filesystem::path& folder() const { return folder_; }

    /// The copies, newest first, those ahead of the clock after the others; none when the folder is missing. Throws
    /// std::runtime_error naming the folder when it is a file or cannot be read.
    std::vector<Copy> list() const;
    /// The copies, newest first, each read (only read) for its summary.
    std::vector<Inspected> inspect() const;
    /// The newest copy that reads whole and is of a format this build reads, if any.
    std::optional<Inspected> newestWhole() const;
    /// Copies `store` into the folder (made when missing) as of `now`, without rotating.
    /// Throws std::runtime_error naming the copy when it cannot be made; nothing is left then.
    Copy make(const engine::SqliteStore& store, Reason reason, engine::Clock::TimePoint now) const;
    /// Removes the copies that the rule does not keep, never `justMade` (a copy that cannot be
    /// removed is logged).
    void rotate(const std::optional<Copy>& justMade = std::nullopt) const;
    /// Removes what copies cut short by a kill left ("<copy>.partial-PID" and its -journal, -wal
    /// and -shm) when process PID is gone; a live copier's are left alone.
    void removeStrayPartials() const;

    /// For copies made at `universalTimes` (newest first), which ones the rule keeps at `now`:
    /// those dated more than the allowance after it are kept and not counted.
    static std::vector<bool> Kept(const std::vector<std::int64_t>& universalTimes, std::int64_t now);
    /// The system's clock, the default of the backups' "now".
    static const engine::Clock& DefaultClock();
    /// True when `store` holds anything worth a copy (a new, empty store does not).
    static bool WorthCopying(const engine::SqliteStore& store);
    /// "2026-12-24 23:51:20 UTC".
    static std::string TimeText(std::int64_t universalTime);
    /// "hourly", "before import", "before restore".
    static std::string_view ReasonText(Reason reason);
    /// Whether a copy can be put back by this build: whole, not of a newer format, and holding
    /// only what a game reaches.
    static bool Readable(const Inspected& copy);

private:
    std::int64_t now() const;

    std::filesystem::path folder_;
    const engine::Clock& clock_;
};

}  // namespace game
