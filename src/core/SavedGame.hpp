#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Clock;
class KeyValueStore;
}  // namespace engine

namespace game {

/// The saved game's format in the player's store: the keys, how amounts go in and come back
/// out, and what the time away is worth. What is saved and when is GameManager's business.
///
/// Format version 2 (versions 0 and 1 are still read: 0 has no seed, 1 no tutorial steps):
///   "Save" 2, "Seed", "Money", "Level", "EXP", "TrainingSteps" 7, "TrainingStep0" ... "TrainingStep6"
///   (1 done, 0 not), "Time" (local, "dd.MM.yyyy HH:mm:ss"), "LanesQuantity", "Lane0Level" ...
/// The int keys hold the amounts truncated toward zero and clamped to the 32-bit range. Money
/// and experience also go, exactly, into the text keys "MoneyExact" and "EXPExact" (the whole
/// amount in decimal digits, "3000000000"), so that a rich player keeps what is beyond 2^31;
/// builds that do not know these keys still read the int keys.
/// Beside the local "Time", "UniversalTime" holds the universal time of the save and
/// "LatestUniversalTime" the latest universal time the game has ever seen, both as whole seconds
/// since 1970-01-01 00:00:00 UTC in decimal text ("1718442000"; text, since the int keys end in
/// 2038). The time away is reckoned on them, so that daylight saving and a trip across time zones
/// change nothing, and a clock moved back and forth again pays only once. Saves without them
/// (older builds) are reckoned on the local "Time".
class SavedGame {
public:
    SavedGame() = delete;

    /// The format this build writes.
    static constexpr std::int32_t Version = 2;
    /// The most floors a saved game may have. 72 hours of greedy play build 26, and every floor
    /// costs twice the one below it; 300 is the tallest building our soak and crash sweep play,
    /// and still builds and replays in moments at start.
    static constexpr std::int32_t MaxLanes = 300;
    /// 2020-01-01 00:00:00 UTC, in seconds since 1970: no build of the game is older, so a save
    /// dated before it was made on a clock that was wrong, or by hand, and pays nothing.
    static constexpr std::int64_t FirstDay = 1'577'836'800;
    /// How far ahead of the clock the latest time the game has seen may stand and still be
    /// believed: a day covers a clock set a little wrong and put right.
    static constexpr std::int64_t TrustedLeadSeconds = 24 * 60 * 60;

    static constexpr const char* SaveKey = "Save";
    static constexpr const char* SeedKey = "Seed";
    static constexpr const char* MoneyKey = "Money";
    static constexpr const char* MoneyExactKey = "MoneyExact";
    static constexpr const char* LevelKey = "Level";
    static constexpr const char* EXPKey = "EXP";
    static constexpr const char* EXPExactKey = "EXPExact";
    static constexpr const char* TrainingStepsKey = "TrainingSteps";
    static constexpr const char* TimeKey = "Time";
    static constexpr const char* UniversalTimeKey = "UniversalTime";
    static constexpr const char* LatestUniversalTimeKey = "LatestUniversalTime";
    static constexpr const char* LanesQuantityKey = "LanesQuantity";
    /// What the building earned in play when saved, in $/s as decimal text ("1250.5"): the
    /// away pay and the prizes go on from it at the next start.
    static constexpr const char* PlayIncomeKey = "PlayIncome";
    /// The boss countdown's whole seconds left when saved (0: the room was open).
    static constexpr const char* BossCountdownKey = "BossCountdown";

    /// The format version of the saved game in `store` when a newer build wrote it (above
    /// `Version`): this build cannot know what that save holds, so it neither reads nor
    /// overwrites it. Nothing for a store of this format or an older one, or without a save.
    static std::optional<std::int32_t> NewerVersionIn(const engine::KeyValueStore& store);
    /// What the player is told about such a save at `where`.
    static std::string NewerVersionMessage(std::int32_t version, const std::string& where);

    /// "TrainingStep{index}".
    static std::string TrainingStepKey(std::size_t index);
    /// "Lane{index}Level".
    static std::string LaneLevelKey(std::size_t index);

    /// The game's float-to-int rule: truncated toward zero and clamped to the 32-bit range
    /// (NaN gives 0). 12.9 gives 12, -3.7 gives -3, 3e9 gives 2147483647.
    static std::int32_t ToInt(float value);
    /// The same rule for a double (the player's money and experience).
    static std::int32_t ToInt(double value);

    /// Writes the whole part of `value` under `key` as a clamped int and, exactly, under
    /// `exactKey` as decimal text.
    static void WriteAmount(engine::KeyValueStore& store, const char* key, const char* exactKey, double value);
    /// The amount written by WriteAmount: the exact text when it is a number that agrees with
    /// the int key, otherwise the int key (a build that knows only the int key saved last, or
    /// the text is damaged). The exact key alone is read as it stands; both missing read as 0.
    static double ReadAmount(const engine::KeyValueStore& store, const char* key, const char* exactKey);

    /// Writes a rate ($/s, finite, 0 or more) under `key` as decimal text, exactly.
    static void WriteRate(engine::KeyValueStore& store, const char* key, double perSecond);
    /// The rate written by WriteRate; nothing when the key is missing or holds anything but a
    /// finite decimal number of 0 or more.
    static std::optional<double> ReadRate(const engine::KeyValueStore& store, const char* key);
    /// The boss countdown as it is saved: whole seconds, 0 once the room is open.
    static std::int32_t CountdownToSave(float secondsLeft);

    /// The money earned while the game was closed: `passiveIncome` ($/s) times the seconds from
    /// the saved local time `savedTime` to the clock's present, truncated toward zero and
    /// paid whole beyond the 32-bit range (any year of the form counts, 0001 too). A time that is missing or not in the
    /// saved form pays 0, and so does one later than now: the time away never takes money.
    static float OfflinePayment(float passiveIncome, const std::string& savedTime, const engine::Clock& clock);
    /// `passiveIncome` ($/s) times `secondsAway`, the fraction dropped; nothing for no time away.
    /// Beyond the 32-bit range it is paid whole (saturating at the largest float), as a kill is:
    /// a tall building's hours away are worth more than 2.1B.
    static float OfflinePayment(float passiveIncome, double secondsAway);

    /// The seconds the game was closed, by what `store` holds: from the latest universal time the
    /// game has seen (the later of "UniversalTime" and "LatestUniversalTime") to the clock's
    /// present, or, in a save without them, from the local "Time". Never negative: a clock that
    /// stands before the mark gives 0. A time before `FirstDay` pays nothing.
    static double SecondsAway(const engine::KeyValueStore& store, const engine::Clock& clock);
    /// The later of the save's two universal times that can be trusted at the clock's present,
    /// in seconds since 1970 (nothing without them). A time before `FirstDay` is not, and
    /// neither is a "LatestUniversalTime" more than `TrustedLeadSeconds` ahead of the clock:
    /// once the clock ran that far ahead and came back, the time away runs from the save.
    static std::optional<std::int64_t> LatestUniversalTime(const engine::KeyValueStore& store,
                                                           const engine::Clock& clock);
    /// `instant` in whole seconds since 1970-01-01 00:00:00 UTC (rounded down).
    static std::int64_t UniversalSeconds(std::chrono::system_clock::time_point instant);
    /// The text form of a universal time key.
    static std::string UniversalTimeText(std::int64_t seconds);
    /// The seconds that `text` holds when it is a universal time as the game writes it: decimal
    /// digits only, at most 1e12 (far beyond any clock); otherwise nothing.
    static std::optional<std::int64_t> ParseUniversalTime(const std::string& text);
};

}  // namespace game
