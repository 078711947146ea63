/*
 * Checks a JSON document key by key and turns it into typed store entries, or into one refusal
 * message; nothing is written to a store here. The number of floors is read first, because it
 * decides which level keys belong. Each key then gets a rule, from a fixed table or from the index
 * in its name, and that rule both judges the value and builds its entry. The first problem ends
 * the import, so a partly accepted document yields no entries. An empty object is accepted and
 * gives an empty list.
 */
#include "app/SavedGameImport.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/store/JsonDocument.hpp"
#include "platform/system/DateTimeText.hpp"
#include "core/NumberNotation.hpp"
#include "core/SavedGame.hpp"
#include "core/TrainingSteps.hpp"

namespace game {
namespace {

using nlohmann::json;
using engine::StoreEntry;

constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t kShownValueLength = 40;

/// What is wrong with a value for its key, said after the key's name ("must be ..."); empty: nothing.
using Problem = std::optional<std::string>;

// A key or value in a message: JSON-quoted, so a newline or a control character in the file
// cannot break the message's one line, and cut short when long.
std::string shown(const json& value) {
    // Invalid UTF-8 is replaced, as dump would otherwise throw on it. The length limit counts the
    // JSON quotes too.
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > kShownValueLength) text = text.substr(0, kShownValueLength) + "...";
    return text;
}

std::string shownKey(const std::string& key) { return shown(json(key)); }

// JSON integers above the 32-bit range are out of every range here, whether or not int64 holds them.
std::int64_t integerOf(const json& value) {
    // Without this, 18446744073709551615 would turn into -1 as an int64 and pass for a key that
    // takes any int. The int64 maximum lies above the 32-bit range instead, so the bounds check
    // refuses it.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(kIntMax))
        return std::numeric_limits<std::int64_t>::max();
    return value.get<std::int64_t>();
}

bool isFiniteDecimal(const std::string& text) {
    double number = 0.0;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale and takes no leading space or '+'; comparing stop with the end
    // refuses trailing text such as "12x". It does read "inf" and "nan", which is why isfinite is
    // asked as well.
    auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end && std::isfinite(number);
}

Problem timeProblem(const std::string& text) {
    if (engine::DateTimeText::parse(text)) return std::nullopt;
    return "must be a date and time in the form \"dd.MM.yyyy HH:mm:ss\", not " + shown(json(text));
}

Problem universalTimeProblem(const std::string& text) {
    if (SavedGame::ParseUniversalTime(text)) return std::nullopt;
    return "must be whole seconds since 1970 in decimal digits (\"1718442000\"), not " + shown(json(text));
}

// Negative amounts pass here, unlike in rateProblem: "-12.5" is accepted.
Problem exactAmountProblem(const std::string& text) {
    if (isFiniteDecimal(text)) return std::nullopt;
    return "must be a finite decimal number, not " + shown(json(text));
}

Problem rateProblem(const std::string& text) {
    // The sign is judged on the text, so "-0" is refused too, which a comparison with 0 would let
    // through.
    if (isFiniteDecimal(text) && !text.starts_with('-')) return std::nullopt;
    return "must be a finite decimal number of 0 or more, not " + shown(json(text));
}

// What one key may hold: an int within [low, high], or a string that `textProblem` accepts.
struct KeyRule {
    // Decides which fields count: an Int uses low, high and range, a String uses textProblem and
    // textForm. A String rule has to have a textProblem, as problemWith calls it without a test.
    StoreEntry::Type type = StoreEntry::Type::Int;
    std::int64_t low = kIntMin;
    std::int64_t high = kIntMax;
    std::string range = "a whole number in the 32-bit range";
    Problem (*textProblem)(const std::string&) = nullptr;
    std::string textForm;

    static KeyRule anyInt() { return {}; }
    // range words low and high for the message; nothing ties them together, so change them as one.
    static KeyRule intIn(std::int64_t low, std::int64_t high, std::string range) {
        return {StoreEntry::Type::Int, low, high, std::move(range), nullptr, {}};
    }
    static KeyRule text(Problem (*check)(const std::string&), std::string form) {
        return {StoreEntry::Type::String, kIntMin, kIntMax, {}, check, std::move(form)};
    }

    Problem problemWith(const json& value) const {
        if (type == StoreEntry::Type::String) {
            if (!value.is_string()) return "must be " + textForm + ", not " + shown(value);
            return textProblem(value.get<std::string>());
        }
        // 5.0 and 1e3 are floating-point numbers to the JSON library, so they are refused although
        // their value is whole.
        if (!value.is_number_integer()) return "must be a whole number, not " + shown(value);
        const std::int64_t number = integerOf(value);
        if (number < low || number > high) return "must be " + range + ", not " + shown(value);
        return std::nullopt;
    }

    // To be called once problemWith has accepted the value: get throws on another type, and the
    // cast keeps the number as long as low and high lie in the 32-bit range.
    StoreEntry entry(const std::string& key, const json& value) const {
        if (type == StoreEntry::Type::String) return StoreEntry::ofString(key, value.get<std::string>());
        return StoreEntry::ofInt(key, static_cast<std::int32_t>(integerOf(value)));
    }
};

// Keys with an index in their name are not listed; ruleFor works those out. A key known to neither
// makes the whole import fail, so a key newly added to the saved game needs its rule here.
const std::map<std::string, KeyRule>& keysByName() {
    static const std::map<std::string, KeyRule> rules{
        {"Save", KeyRule::intIn(0, 2, "0, 1 or 2")},
        {"Seed", KeyRule::intIn(0, kIntMax, "0 or more")},
        {"Money", KeyRule::anyInt()},
        {"Level", KeyRule::anyInt()},
        {"EXP", KeyRule::anyInt()},
        {"TrainingSteps", KeyRule::intIn(0, TrainingStepsCount, "from 0 to " + std::to_string(TrainingStepsCount))},
        {"LanesQuantity",
         KeyRule::intIn(1, SavedGameImport::MaxLanes, "from 1 to " + std::to_string(SavedGameImport::MaxLanes))},
        {"Time", KeyRule::text(timeProblem, "text in the form \"dd.MM.yyyy HH:mm:ss\"")},
        {"UniversalTime", KeyRule::text(universalTimeProblem, "text holding whole seconds since 1970")},
        {"LatestUniversalTime", KeyRule::text(universalTimeProblem, "text holding whole seconds since 1970")},
        {"MoneyExact", KeyRule::text(exactAmountProblem, "text holding a decimal number")},
        {"EXPExact", KeyRule::text(exactAmountProblem, "text holding a decimal number")},
        {NotationKey, KeyRule::intIn(0, 1, "0 (short suffixes) or 1 (scientific notation)")},
        {SavedGame::PlayIncomeKey, KeyRule::text(rateProblem, "text holding a decimal number of $ a second")},
        {SavedGame::BossCountdownKey, KeyRule::intIn(0, kIntMax, "0 or more seconds")},
    };
    return rules;
}

// The index in a key of the form <prefix><index><suffix>, the index in decimal without leading
// zeros, as the game writes it ("Lane12Level"); nothing for a key of another form.
std::optional<std::uint64_t> indexIn(std::string_view key, std::string_view prefix, std::string_view suffix) {
    // The "<=" leaves at least one character between prefix and suffix, so "LaneLevel" has no
    // index.
    if (key.size() <= prefix.size() + suffix.size() || !key.starts_with(prefix) || !key.ends_with(suffix))
        return std::nullopt;
    const std::string_view digits = key.substr(prefix.size(), key.size() - prefix.size() - suffix.size());
    if (digits.size() > 1 && digits.front() == '0') return std::nullopt;
    std::uint64_t index = 0;
    auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (stop != digits.data() + digits.size()) return std::nullopt;
    // An index too large for 64 bits still has the right form. Given as the maximum, it is refused
    // by ruleFor as a floor or step that does not exist, not as an unknown key.
    if (error == std::errc::result_out_of_range) return std::numeric_limits<std::uint64_t>::max();
    if (error != std::errc()) return std::nullopt;
    return index;
}

// Why a floor's level key has no floor, in a saved game of `floors` floors.
std::string noSuchFloor(std::int64_t floors, bool floorsGiven) {
    const std::string which = floors == 1 ? "floor 0" : "floors 0 to " + std::to_string(floors - 1);
    if (!floorsGiven) return "is for a floor that does not exist: without \"LanesQuantity\" there is 1 floor (floor 0)";
    return "is for a floor that does not exist: \"LanesQuantity\" is " + std::to_string(floors) + " (" + which + ")";
}

// The rule for `key` in a saved game of `floors` floors, or why the key has no place in it.
std::variant<KeyRule, std::string> ruleFor(const std::string& key, std::int64_t floors, bool floorsGiven) {
    if (auto exact = keysByName().find(key); exact != keysByName().end()) return exact->second;
    if (auto step = indexIn(key, "TrainingStep", "")) {
        if (*step >= TrainingStepsCount)
            return "is not a tutorial step (they are TrainingStep0 to TrainingStep" +
                   std::to_string(TrainingStepsCount - 1) + ")";
        return KeyRule::anyInt();
    }
    if (auto lane = indexIn(key, "Lane", "Level")) {
        // The floor count is at least 1 by its own rule, so the cast keeps its value. With 3
        // floors, Lane2Level belongs and Lane3Level is refused.
        if (*lane >= static_cast<std::uint64_t>(floors))
            return noSuchFloor(floors, floorsGiven);
        return KeyRule::intIn(0, SavedGameImport::MaxUpgradeLevel,
                              "from 0 to " + std::to_string(SavedGameImport::MaxUpgradeLevel));
    }
    return std::string("is not a key of the saved game");
}

SavedGameImport::Refusal refusal(const std::string& key, const std::string& problem) {
    return {shownKey(key) + " " + problem};
}

std::string positionText(std::string_view text, std::size_t byte) {
    const std::string_view before = text.substr(0, std::min(byte, text.size()));
    const std::size_t lineStart = before.rfind('\n');
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    const std::size_t column = lineStart == std::string_view::npos ? before.size() : before.size() - lineStart - 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(std::max<std::size_t>(column, 1));
}

// Has no case for an object, as the one caller has ruled it out.
std::string jsonTypeName(const json& value) {
    if (value.is_array()) return "a list";
    if (value.is_string()) return "text";
    if (value.is_number()) return "a number";
    if (value.is_boolean()) return "true or false";
    return "null";
}

}  // namespace

SavedGameImport::Result SavedGameImport::fromJson(std::string_view text) {
    engine::JsonDocument::Result parsed = engine::JsonDocument::parse(text);
    if (const auto* failure = std::get_if<engine::JsonDocument::Failure>(&parsed)) {
        if (failure->kind == engine::JsonDocument::Failure::Kind::Syntax)
            return Refusal{"not valid JSON (" + positionText(text, failure->byte) + ")"};
        if (failure->key.empty()) return Refusal{"the document " + failure->problem()};
        return refusal(failure->key, failure->problem());
    }
    const json& document = std::get<json>(parsed);
    if (!document.is_object())
        return Refusal{"not a JSON object of the saved game's keys but " + jsonTypeName(document)};

    // The floors come first: whether a floor's level key belongs depends on how many there are.
    std::int64_t floors = 1;
    // The library's object iterates in key order, which puts Lane0Level before LanesQuantity, so
    // the loop below would meet the count too late.
    const auto lanes = document.find("LanesQuantity");
    if (lanes != document.end()) {
        if (auto problem = keysByName().at("LanesQuantity").problemWith(*lanes))
            return refusal("LanesQuantity", *problem);
        floors = integerOf(*lanes);
    }

    std::vector<StoreEntry> entries;
    for (const auto& [key, value] : document.items()) {
        auto rule = ruleFor(key, floors, lanes != document.end());
        if (auto* misplaced = std::get_if<std::string>(&rule)) return refusal(key, *misplaced);
        const KeyRule& keyRule = std::get<KeyRule>(rule);
        if (auto problem = keyRule.problemWith(value)) return refusal(key, *problem);
        entries.push_back(keyRule.entry(key, value));
    }
    return entries;
}

SavedGameImport::Result SavedGameImport::fromFile(const std::filesystem::path& path) {
    std::error_code ignored;
    // On Linux a folder can be opened as a stream and fails when read, so it is caught first for a
    // clear message. If this check itself fails it yields false, and the open below gets its turn
    // to report.
    if (std::filesystem::is_directory(path, ignored)) return Refusal{path.string() + ": a folder, not a file"};
    std::ifstream file(path, std::ios::binary);
    if (!file) return Refusal{path.string() + ": cannot be read (" + std::strerror(errno) + ")"};
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Reaching the end of the file sets eof, not bad; bad means the reading broke off and text may
    // be incomplete.
    if (file.bad()) return Refusal{path.string() + ": cannot be read"};
    Result result = fromJson(text);
    if (auto* refused = std::get_if<Refusal>(&result)) refused->message = path.string() + ": " + refused->message;
    return result;
}

}  // namespace game
