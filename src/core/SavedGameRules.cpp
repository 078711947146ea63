/*
 * Decides whether what a key holds can be accepted, and words the refusal as one line naming the
 * key. A table built once maps fixed keys to rules, while numbered keys get theirs computed from
 * the index in the key and the floor count. ProblemIn walks a store with these rules: it settles
 * the version and the floor count first, then judges the listed entries, and last asks by name for
 * int keys whose value the store holds but does not list. The first problem found ends the walk.
 */
#include "core/SavedGameRules.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/NumberNotation.hpp"
#include "core/TrainingSteps.hpp"
#include "platform/store/KeyValueStore.hpp"
#include "platform/system/DateTimeText.hpp"

namespace game {
namespace {

using engine::StoreEntry;
using Problem = SavedGameRules::Problem;
using Rule = SavedGameRules::Rule;
using Reading = SavedGameRules::Reading;

constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t kShownValueLength = 40;

// The whole text must be the number: "12abc" stops early and is refused, as are empty text, a
// leading space and a leading "+". from_chars also reads "inf" and "nan", hence the isfinite test.
// "-5" and "1e3" pass; the range is amountValue's concern.
std::optional<double> decimalIn(const std::string& text) {
    double number = 0.0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

Problem timeForm(const std::string& text) {
    if (engine::DateTimeText::parse(text)) return std::nullopt;
    return "must be a date and time in the form \"dd.MM.yyyy HH:mm:ss\", not " + SavedGameRules::ShownText(text);
}

// Asks the same parser that SavedGame offers for these keys, so the import's idea of the form
// cannot drift from it.
Problem universalTimeForm(const std::string& text) {
    if (SavedGame::ParseUniversalTime(text)) return std::nullopt;
    return "must be whole seconds since 1970 in decimal digits (\"1718442000\"), not " +
           SavedGameRules::ShownText(text);
}

Problem amountForm(const std::string& text) {
    if (decimalIn(text)) return std::nullopt;
    return "must be a finite decimal number, not " + SavedGameRules::ShownText(text);
}

// A fortune beyond what the game adds up to, or a debt, would show as a row of digits running
// out of the HUD's box.
Problem amountValue(const std::string& text) {
    // Text that is no number passes here on purpose: on import amountForm has already refused it,
    // and in a store it is left to the game's own reading. "1e39" is a finite double but above
    // MaxAmount, so it is refused in both readings, and so is "-5".
    const std::optional<double> amount = decimalIn(text);
    if (!amount || (*amount >= 0.0 && *amount <= SavedGameRules::MaxAmount)) return std::nullopt;
    return "must be from 0 to 3.4e38, the most the game holds, not " + SavedGameRules::ShownText(text);
}

// The braces fill Rule by position, so this line must follow any change in the order of Rule's
// fields.
Rule intIn(std::int64_t low, std::int64_t high, std::string range) {
    return {StoreEntry::Type::Int, low, high, std::move(range), nullptr, nullptr, {}};
}

// A default Rule is an int key with the full 32-bit range, so no int of that size is refused.
Rule anyInt() { return {}; }

// Either check may be null: TextProblem skips a missing one.
Rule text(Problem (*form)(const std::string&), Problem (*value)(const std::string&), std::string textForm) {
    Rule rule;
    rule.type = StoreEntry::Type::String;
    rule.form = form;
    rule.value = value;
    rule.textForm = std::move(textForm);
    return rule;
}

std::string fromTo(std::int64_t low, std::int64_t high) {
    return "from " + std::to_string(low) + " to " + std::to_string(high);
}

// Built on the first call and unchanged afterwards, so the pointers NamedRule hands out stay good.
// An int key added here is also covered by ProblemIn's search for unlisted values. The range text
// of "Save" is written out by hand and has to be changed together with SavedGame::Version.
const std::map<std::string, Rule>& rulesByName() {
    static const std::map<std::string, Rule> rules{
        {SavedGame::SaveKey, intIn(0, SavedGame::Version, "0, 1 or 2")},
        {SavedGame::SeedKey, intIn(0, kIntMax, fromTo(0, kIntMax))},
        {SavedGame::MoneyKey, intIn(0, kIntMax, fromTo(0, kIntMax) + " (a larger amount goes in \"MoneyExact\")")},
        {SavedGame::LevelKey, intIn(0, SavedGameRules::MaxLevel, fromTo(0, SavedGameRules::MaxLevel))},
        {SavedGame::EXPKey, intIn(0, kIntMax, fromTo(0, kIntMax) + " (a larger amount goes in \"EXPExact\")")},
        {SavedGame::TrainingStepsKey, intIn(0, TrainingStepsCount, fromTo(0, TrainingStepsCount))},
        {SavedGame::LanesQuantityKey, intIn(1, SavedGame::MaxLanes, fromTo(1, SavedGame::MaxLanes))},
        {SavedGame::TimeKey, text(timeForm, nullptr, "text in the form \"dd.MM.yyyy HH:mm:ss\"")},
        {SavedGame::UniversalTimeKey, text(universalTimeForm, nullptr, "text holding whole seconds since 1970")},
        {SavedGame::LatestUniversalTimeKey, text(universalTimeForm, nullptr, "text holding whole seconds since 1970")},
        {SavedGame::MoneyExactKey, text(amountForm, amountValue, "text holding a decimal number")},
        {SavedGame::EXPExactKey, text(amountForm, amountValue, "text holding a decimal number")},
        {NotationKey, intIn(0, 1, "0 (short suffixes) or 1 (scientific notation)")},
        {SavedGame::PlayIncomeKey, text(amountForm, amountValue, "text holding a decimal number of $ a second")},
        {SavedGame::BossCountdownKey, intIn(0, kIntMax, fromTo(0, kIntMax) + " seconds")},
    };
    return rules;
}

// The index in a key of the form <prefix><index><suffix>, the index in decimal without leading
// zeros, as the game writes it ("Lane12Level"); nothing for a key of another form.
std::optional<std::uint64_t> indexIn(std::string_view key, std::string_view prefix, std::string_view suffix) {
    // Demanding more characters than prefix and suffix together leaves at least one for the index,
    // so "LaneLevel" is refused and the subtraction below cannot wrap.
    if (key.size() <= prefix.size() + suffix.size() || !key.starts_with(prefix) || !key.ends_with(suffix))
        return std::nullopt;
    const std::string_view digits = key.substr(prefix.size(), key.size() - prefix.size() - suffix.size());
    // "Lane0Level" is a floor but "Lane05Level" is not, so two spellings cannot name the same
    // floor.
    if (digits.size() > 1 && digits.front() == '0') return std::nullopt;
    std::uint64_t index = 0;
    auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // Has to come before the overflow test: from_chars runs past all the digits even when the
    // number is too large. "Lane99999999999999999999Level" therefore becomes the largest index and
    // is reported as a floor that does not exist, not as an unknown key. A minus sign is not read
    // for an unsigned number, so "Lane-1Level" ends here.
    if (stop != digits.data() + digits.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) return std::numeric_limits<std::uint64_t>::max();
    if (error != std::errc()) return std::nullopt;
    return index;
}

// Why a floor's level key has no floor, in a saved game of `floors` floors.
std::string noSuchFloor(std::int64_t floors, bool floorsGiven) {
    // With 5 floors this reads "floors 0 to 4". The message for a missing count speaks of 1 floor
    // whatever `floors` is, so the caller must pass 1 then.
    const std::string which = floors == 1 ? "floor 0" : "floors 0 to " + std::to_string(floors - 1);
    if (!floorsGiven) return "is for a floor that does not exist: without \"LanesQuantity\" there is 1 floor (floor 0)";
    return "is for a floor that does not exist: \"LanesQuantity\" is " + std::to_string(floors) + " (" + which + ")";
}

// The store's entries, sorted by key as the store lists them, looked up by key.
class Entries {
public:
    // Takes one copy of the list and keeps a reference to the store, which must outlive this
    // object. Pointers from find() point into the copy and die with it.
    explicit Entries(const engine::KeyValueStore& store) : store_(store), entries_(store.entries()) {}

    const std::vector<StoreEntry>& all() const { return entries_; }

    const StoreEntry* find(const std::string& key) const {
        // The binary search needs the list in std::string order. In another order it could miss a
        // key that is there, and holdsForeignValue would then report a sound value as foreign.
        const auto found =
            std::lower_bound(entries_.begin(), entries_.end(), key,
                             [](const StoreEntry& entry, const std::string& k) { return entry.key < k; });
        return found != entries_.end() && found->key == key ? &*found : nullptr;
    }

    // The store lists no value of a type it never writes (a fraction, an integer beyond 32
    // bits, bytes): such a key is there, but not among the entries.
    bool holdsForeignValue(const std::string& key) const { return !find(key) && store_.hasKey(key); }

private:
    const engine::KeyValueStore& store_;
    std::vector<StoreEntry> entries_;
};

std::string named(const std::string& key, const std::string& problem) {
    return SavedGameRules::ShownText(key) + " " + problem;
}

// The two mismatches are not treated alike: a number under a text key passes, while text under an
// int key is a problem.
Problem problemOfEntry(const Rule& rule, const StoreEntry& entry) {
    if (entry.type() == StoreEntry::Type::Int) {
        // A text key holding a number is read as no text, as the game always has.
        if (rule.type == StoreEntry::Type::String) return std::nullopt;
        return rule.IntProblem(entry.intValue(), std::to_string(entry.intValue()));
    }
    if (rule.type == StoreEntry::Type::Int) return rule.TypeProblem(SavedGameRules::ShownText(entry.stringValue()));
    return rule.TextProblem(entry.stringValue(), Reading::Store);
}

// The int keys the game reads in a saved game of `floors` floors, beyond those of fixed names.
std::vector<std::string> numberedIntKeys(std::int64_t floors) {
    // Values of a foreign type are absent from the listed entries, so these keys have to be
    // spelled out and asked for one by one. `floors` must be range-checked before the call, since
    // it sets the length of the list: 300 floors give 300 level keys plus the tutorial steps.
    std::vector<std::string> keys;
    for (std::size_t step = 0; step < TrainingStepsCount; ++step) keys.push_back(SavedGame::TrainingStepKey(step));
    for (std::int64_t floor = 0; floor < floors; ++floor)
        keys.push_back(SavedGame::LaneLevelKey(static_cast<std::size_t>(floor)));
    return keys;
}

}  // namespace

Problem Rule::IntProblem(std::int64_t number, const std::string& shown) const {
    // Both ends are allowed. The 64-bit comparison lets a number such as 2147483648 be refused for
    // what it is instead of wrapping to a negative one.
    if (number < low || number > high) return "must be " + range + ", not " + shown;
    return std::nullopt;
}

Problem Rule::TextProblem(const std::string& text, Reading reading) const {
    // For "MoneyExact", "abc" is refused on import by its form but passes from a store, while "-5"
    // has a good form and is refused by its value either way.
    if (reading == Reading::Import && form) {
        if (Problem problem = form(text)) return problem;
    }
    return value ? value(text) : std::nullopt;
}

// Only words the message: the caller must already have found that the types differ.
Problem Rule::TypeProblem(const std::string& shown) const {
    if (type == StoreEntry::Type::String) return "must be " + textForm + ", not " + shown;
    return "must be a whole number, not " + shown;
}

std::variant<Rule, std::string> SavedGameRules::RuleFor(const std::string& key, std::int64_t floors, bool floorsGiven) {
    if (const Rule* rule = NamedRule(key)) return *rule;
    if (auto step = indexIn(key, "TrainingStep", "")) {
        if (*step >= TrainingStepsCount)
            return "is not a tutorial step (they are TrainingStep0 to TrainingStep" +
                   std::to_string(TrainingStepsCount - 1) + ")";
        return anyInt();
    }
    if (auto lane = indexIn(key, "Lane", "Level")) {
        // The cast expects `floors` not to be negative; a negative count would turn into a huge
        // one and admit nearly any index. With 3 floors, "Lane2Level" gets a rule and "Lane3Level"
        // gets the reason.
        if (*lane >= static_cast<std::uint64_t>(floors)) return noSuchFloor(floors, floorsGiven);
        return intIn(0, MaxUpgradeLevel, fromTo(0, MaxUpgradeLevel));
    }
    return std::string("is not a key of the saved game");
}

// Null for numbered keys such as "Lane0Level". ProblemIn dereferences the result unchecked for
// "Save" and "LanesQuantity", so both must stay in the table.
const Rule* SavedGameRules::NamedRule(const std::string& key) {
    const auto found = rulesByName().find(key);
    return found == rulesByName().end() ? nullptr : &found->second;
}

Problem SavedGameRules::ProblemIn(const engine::KeyValueStore& store) {
    if (!store.hasKey(SavedGame::SaveKey)) return std::nullopt;  // no saved game: a new one starts
    const Entries entries(store);
    const auto foreign = [&](const std::string& key) -> Problem {
        if (!entries.holdsForeignValue(key)) return std::nullopt;
        return named(key,
                     "holds a value of a type the game never writes: a fraction, a number beyond 32 bits or "
                     "bytes");
    };
    // The version and the floors first: the floors say which level keys the game reads.
    for (const char* key : {SavedGame::SaveKey, SavedGame::LanesQuantityKey}) {
        // Asked before the lookup, because find() returns null both for a missing key and for a
        // foreign value; a fractional "LanesQuantity" would otherwise count as 1 floor.
        if (Problem problem = foreign(key)) return problem;
        if (const StoreEntry* entry = entries.find(key))
            if (Problem problem = problemOfEntry(*NamedRule(key), *entry)) return named(key, *problem);
    }
    const StoreEntry* lanes = entries.find(SavedGame::LanesQuantityKey);
    // The loop above has returned for text or a number out of range, so `lanes` is null or an int
    // from 1 to MaxLanes here.
    const std::int64_t floors = lanes ? lanes->intValue() : 1;

    for (const StoreEntry& entry : entries.all()) {
        const auto rule = RuleFor(entry.key, floors, lanes != nullptr);
        // A key the game does not read cannot hurt it (a later build may have written it).
        if (!std::holds_alternative<Rule>(rule)) continue;
        if (Problem problem = problemOfEntry(std::get<Rule>(rule), entry)) return named(entry.key, *problem);
    }
    // Text keys are left out, so a foreign value under one of them is passed over, in line with a
    // plain number there.
    for (const auto& [key, rule] : rulesByName())
        if (rule.type == StoreEntry::Type::Int)
            if (Problem problem = foreign(key)) return problem;
    for (const std::string& key : numberedIntKeys(floors))
        if (Problem problem = foreign(key)) return problem;
    return std::nullopt;
}

std::string SavedGameRules::Shown(std::string dumped) {
    // Counts bytes of the quoted form, so a cut value loses its closing quote and comes to 43
    // bytes with the dots.
    if (dumped.size() > kShownValueLength) dumped = dumped.substr(0, kShownValueLength) + "...";
    return dumped;
}

std::string SavedGameRules::ShownText(const std::string& text) {
    // Bytes that are not valid UTF-8 are replaced; with the library's default handler dump() would
    // throw on them, and a damaged save could not be described. Quoting comes before cutting, so
    // quotes and escapes use up the length: 38 plain letters are shown whole, 39 are cut.
    return Shown(nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace game
