/*
 * Turns JSON text into store entries or a one-line refusal, without touching a store itself. The
 * text must parse to an object; the floor count is checked first, because the rule for another key
 * can depend on it. Each key then has its rule looked up, its value checked against that rule and
 * only then converted, and the first problem ends the import. Reading from a file adds a size
 * limit and puts the path in front of the refusal.
 */
#include "commands/SavedGameImport.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/SavedGame.hpp"
#include "core/SavedGameRules.hpp"
#include "platform/store/JsonDocument.hpp"
#include "platform/system/TextFile.hpp"

namespace game {
namespace {

using engine::StoreEntry;
using nlohmann::json;

// Held in 64 bits so that comparisons with wider integers need no narrowing.
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

using Rule = SavedGameRules::Rule;
using Problem = SavedGameRules::Problem;

// A value in a message as the file has it, cut short when long.
std::string shown(const json& value) {
    return SavedGameRules::Shown(value.dump(-1, ' ', false, json::error_handler_t::replace));
}

// JSON integers beyond the 32-bit range are out of every range here, whether or not int64 holds them.
std::int64_t integerOf(const json& value) {
    // Without this, an unsigned value above the signed 64-bit range would wrap:
    // 18446744073709551615 would read as -1 and might pass a range check. It becomes the largest
    // 64-bit integer instead, as does 4294967296.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(kIntMax))
        return std::numeric_limits<std::int64_t>::max();
    return value.get<std::int64_t>();
}

// Gives the problem found, or nothing when the value fits the rule's type and range.
Problem problemWith(const Rule& rule, const json& value) {
    if (rule.type == StoreEntry::Type::String) {
        if (!value.is_string()) return rule.TypeProblem(shown(value));
        return rule.TextProblem(value.get<std::string>(), SavedGameRules::Reading::Import);
    }
    // Numbers written with a fraction or exponent are floats to the parser, so 5.0 is refused even
    // where 5 is accepted.
    if (!value.is_number_integer()) return rule.TypeProblem(shown(value));
    // Every rule's range lies within 32 bits, the most the store holds.
    return rule.IntProblem(integerOf(value), shown(value));
}

// Call only after problemWith has found nothing: the narrowing cast relies on the range already
// being checked, and reading the text relies on the type.
StoreEntry entryOf(const Rule& rule, const std::string& key, const json& value) {
    if (rule.type == StoreEntry::Type::String) return StoreEntry::ofString(key, value.get<std::string>());
    return StoreEntry::ofInt(key, static_cast<std::int32_t>(integerOf(value)));
}

SavedGameImport::Refusal refusal(const std::string& key, const std::string& problem) {
    return {SavedGameRules::ShownText(key) + " " + problem};
}

std::string positionText(std::string_view text, std::size_t byte) {
    const std::string_view before = text.substr(0, std::min(byte, text.size()));
    const std::size_t lineStart = before.rfind('\n');
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    const std::size_t column = lineStart == std::string_view::npos ? before.size() : before.size() - lineStart - 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(std::max<std::size_t>(column, 1));
}

// Has no case for an object, since the caller asks only about documents that are not one; what
// remains at the end is null.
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
        // A failure without a key concerns the document as a whole, so the message cannot start
        // with a key.
        if (failure->key.empty()) return Refusal{"the document " + failure->problem()};
        return refusal(failure->key, failure->problem());
    }
    const json& document = std::get<json>(parsed);
    if (!document.is_object())
        return Refusal{"not a JSON object of the saved game's keys but " + jsonTypeName(document)};

    // The floors come first: whether a floor's level key belongs depends on how many there are.
    std::int64_t floors = 1;
    const auto lanes = document.find(SavedGame::LanesQuantityKey);
    if (lanes != document.end()) {
        // Checked before use because the count steers the rule lookup for every key below. The
        // loop meets this key again and makes its entry there.
        if (auto problem = problemWith(*SavedGameRules::NamedRule(SavedGame::LanesQuantityKey), *lanes))
            return refusal(SavedGame::LanesQuantityKey, *problem);
        floors = integerOf(*lanes);
    }

    std::vector<StoreEntry> entries;
    for (const auto& [key, value] : document.items()) {
        // The lookup is also told whether the count was given, since the default of 1 looks the
        // same as a written 1. It yields either a rule or the reason why the key does not belong.
        auto rule = SavedGameRules::RuleFor(key, floors, lanes != document.end());
        if (auto* misplaced = std::get_if<std::string>(&rule)) return refusal(key, *misplaced);
        const Rule& keyRule = std::get<Rule>(rule);
        if (auto problem = problemWith(keyRule, value)) return refusal(key, *problem);
        entries.push_back(entryOf(keyRule, key, value));
    }
    // Without its version a store holds no saved game: the game would start a new one over it.
    if (!document.contains(SavedGame::SaveKey))
        return refusal(SavedGame::SaveKey,
                       "is missing: it is the saved game's format (2 for this build), and without it the game would "
                       "take the file for no saved game and start a new one over it");
    // The entries are in key order because the JSON object iterates its keys sorted.
    return entries;
}

SavedGameImport::Result SavedGameImport::fromFile(const std::filesystem::path& path) {
    // Read no further than a saved game could go: /dev/zero or a video never fills the memory.
    const engine::TextFile::Contents file = engine::TextFile::read(path, MaxFileBytes);
    // Every fault returns here with the path already in its message, so only text that was read in
    // full reaches the parser.
    switch (file.fault) {
        case engine::TextFile::Fault::None: break;
        case engine::TextFile::Fault::Folder: return Refusal{path.string() + ": a folder, not a file"};
        case engine::TextFile::Fault::TooLarge:
            return Refusal{path.string() + ": larger than " + engine::TextFile::sizeText(MaxFileBytes) +
                           ", far more than any saved game holds: import the file that `save export` wrote"};
        case engine::TextFile::Fault::Unreadable:
            return Refusal{path.string() + ": cannot be read (" + file.reason + ")"};
    }
    Result result = fromJson(file.text);
    // Refusals from the parser know nothing of the file, so the path is added here, once.
    if (auto* refused = std::get_if<Refusal>(&result)) refused->message = path.string() + ": " + refused->message;
    return result;
}

}  // namespace game
