#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>

#include "core/SavedGame.hpp"
#include "platform/store/StoreEntry.hpp"

namespace engine {
class KeyValueStore;
}  // namespace engine

namespace game {

/// What each key of the saved game may hold: its type and the range of values a real game can
/// reach. One table for every way a saved game comes in: `save import` (a JSON file, perhaps
/// made by hand), the start of the game (the store in the data folder) and `save restore` (a
/// backup), so that nothing the import would refuse gets in by another door.
///
/// Int keys: "Save" 0, 1 or 2; "Seed", "Money" and "EXP" 0 to 2147483647; "Level" 0 to
/// `MaxLevel`; "TrainingSteps" 0 to 7; "TrainingStep{i}" for i from 0 to 6, any; "Notation" 0
/// or 1; "LanesQuantity" 1 to `SavedGame::MaxLanes`; "Lane{i}Level" 0 to `MaxUpgradeLevel`,
/// for a floor that exists (i below "LanesQuantity", which counts as 1 when absent). String
/// keys: "Time" a date and time "dd.MM.yyyy HH:mm:ss"; "UniversalTime" and
/// "LatestUniversalTime" whole seconds since 1970 in decimal digits; "MoneyExact" and
/// "EXPExact" a decimal number from 0 to `MaxAmount`.
class SavedGameRules {
public:
    SavedGameRules() = delete;

    /// How a saved game is read.
    enum class Reading {
        /// A file to import, made by hand as often as not: every key must be one the game
        /// reads, and every text must be in its form.
        Import,
        /// The store the game starts from, or a backup about to be put back: what a build wrote.
        /// Keys this build does not read (a later build of the same format may add some) and
        /// floors beyond "LanesQuantity" are left alone, and a text that does not read is read
        /// as the game always has (a time that is not a time pays nothing for the time away);
        /// but a value the game would act on must be in its range.
        Store,
    };

    /// What is wrong with a value, said after the key's name ("must be ..."); nothing: it is fine.
    using Problem = std::optional<std::string>;

    /// What one key may hold.
    struct Rule {
        engine::StoreEntry::Type type = engine::StoreEntry::Type::Int;
        std::int64_t low = std::numeric_limits<std::int32_t>::min();
        std::int64_t high = std::numeric_limits<std::int32_t>::max();
        std::string range = "a whole number in the 32-bit range";  ///< what an int must be
        Problem (*form)(const std::string&) = nullptr;             ///< a text's form, checked on import
        Problem (*value)(const std::string&) = nullptr;            ///< a text's value, checked always
        std::string textForm;                                      ///< what a text key holds

        /// The problem with the int `number` (`shown` as the file has it).
        Problem IntProblem(std::int64_t number, const std::string& shown) const;
        /// The problem with the text `text`.
        Problem TextProblem(const std::string& text, Reading reading) const;
        /// The problem with a value of the other type, `shown` as the file has it.
        Problem TypeProblem(const std::string& shown) const;
    };

    /// The highest level a saved game may have: the experience a level needs grows by a factor
    /// at every level and passes the largest amount the game holds long before this.
    static constexpr std::int32_t MaxLevel = 1000;
    /// The most upgrades a floor may have: five times the game's own cap, and its price would
    /// already be beyond any fortune; a higher one only comes from a damaged or made-up file
    /// (and would take ages to replay at start).
    static constexpr std::int32_t MaxUpgradeLevel = 500;
    /// The largest amount of money or experience: the most the game adds up to (the largest
    /// float), which the HUD shows as "$ 340282.3Dc".
    static constexpr double MaxAmount = std::numeric_limits<float>::max();

    /// The rule for `key` in a saved game of `floors` floors (`floorsGiven`: "LanesQuantity"
    /// is there), or why the key has no place in it.
    static std::variant<Rule, std::string> RuleFor(const std::string& key, std::int64_t floors, bool floorsGiven);
    /// The rule for a key of a fixed name ("Save", "LanesQuantity"); nothing for another.
    static const Rule* NamedRule(const std::string& key);

    /// What is wrong with the saved game in `store`, read as the game loads it, as one line
    /// that names the key (`"LanesQuantity" must be from 1 to 300, not 2147483647`); nothing
    /// when the game can load it, or when there is no saved game. It reads the counts before
    /// anything is built, so an absurd count costs nothing.
    static Problem ProblemIn(const engine::KeyValueStore& store);

    /// `dumped` (a value as JSON writes it) cut short for a message.
    static std::string Shown(std::string dumped);
    /// `text` JSON-quoted, so that a newline or a control character cannot break a message's
    /// one line, and cut short.
    static std::string ShownText(const std::string& text);
};

}  // namespace game
