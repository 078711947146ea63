/*
 * Turns script text into a time-ordered list of actions, or into one error that names the source
 * and line. The text is cut into lines and words; readLine checks the time, finds the action in a
 * table and calls that row's reader. Readers return an empty string once they have filled in the
 * Action, or else the error text. Words are views into the caller's text, but finished actions
 * hold plain values, so the text may go once parsing returns.
 */
#include "platform/input/InputScript.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include <spdlog/fmt/fmt.h>

#include "platform/system/PrintableText.hpp"
#include "platform/system/TextFile.hpp"

namespace engine {
namespace {

using Arguments = std::vector<std::string_view>;
using Action = InputScript::Action;

// A word of the script as an error shows it: escaped, and no longer than a word should be.
constexpr std::size_t kShownWordBytes = 40;

std::string shown(std::string_view word) { return PrintableText::clipped(word, kShownWordBytes); }

/// Reads a finite decimal number; an error text when it is not one.
std::string readNumber(std::string_view token, double& value) {
    // from_chars takes no leading space or plus sign, so `+3` is refused. The check that it
    // stopped at the end refuses `2.5s`, and isfinite refuses `inf` and `nan`, which from_chars
    // itself accepts.
    const char* end = token.data() + token.size();
    const auto [stop, failure] = std::from_chars(token.data(), end, value);
    if (failure != std::errc() || stop != end || !std::isfinite(value))
        return fmt::format("'{}' is not a number", shown(token));
    return {};
}

// Writes one value per argument without knowing how large `values` is, so the caller's array must
// have room for them all. readLine has checked the count before a reader gets here.
std::string readNumbers(const Arguments& arguments, double* values) {
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (std::string error = readNumber(arguments[i], values[i]); !error.empty()) return error;
    return {};
}

glm::vec2 point(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

std::string readTap(const Arguments& arguments, Action& action) {
    double v[2];
    if (std::string error = readNumbers(arguments, v); !error.empty()) return error;
    action.kind = InputScript::ActionKind::Tap;
    action.from = action.to = point(v[0], v[1]);
    return {};
}

std::string readDrag(const Arguments& arguments, Action& action) {
    double v[5];
    if (std::string error = readNumbers(arguments, v); !error.empty()) return error;
    // Zero is allowed: the player then ends the drag on the frame after it began, before it would
    // divide by the duration.
    if (v[4] < 0.0) return fmt::format("negative duration {}", shown(arguments[4]));
    action.kind = InputScript::ActionKind::Drag;
    action.from = point(v[0], v[1]);
    action.to = point(v[2], v[3]);
    action.duration = static_cast<float>(v[4]);
    return {};
}

struct KeyName {
    std::string_view name;
    Key key;
};
// The array size must equal the number of rows: a larger one would leave entries with an empty
// name in the list of known keys.
constexpr std::array<KeyName, 10> kKeyNames{{{"escape", Key::Escape},
                                             {"back", Key::Escape},
                                             {"return", Key::Return},
                                             {"space", Key::Space},
                                             {"up", Key::Up},
                                             {"down", Key::Down},
                                             {"left", Key::Left},
                                             {"right", Key::Right},
                                             {"m", Key::M},
                                             {"f11", Key::F11}}};

std::string readKey(const Arguments& arguments, Action& action) {
    for (const KeyName& known : kKeyNames) {
        if (known.name == arguments[0]) {
            action.kind = InputScript::ActionKind::KeyPress;
            action.key = known.key;
            return {};
        }
    }
    std::string known;
    for (const KeyName& name : kKeyNames) known += (known.empty() ? "" : ", ") + std::string(name.name);
    return fmt::format("unknown key '{}' (known: {})", shown(arguments[0]), known);
}

std::string readWheel(const Arguments& arguments, Action& action) {
    double notches;
    if (std::string error = readNumber(arguments[0], notches); !error.empty()) return error;
    action.kind = InputScript::ActionKind::Wheel;
    action.notches = static_cast<float>(notches);
    return {};
}

/// What each action is called, what it takes and how its arguments are read. A new action is a
/// row here, a kind, and what the player does with it.
struct ActionSyntax {
    std::string_view name;
    std::string_view arguments;
    // Guards the readers' fixed indexes and arrays: readLine compares it with the words given
    // before it calls `read`, so it must match what the reader uses, such as the five doubles in
    // readDrag.
    std::size_t argumentCount;
    std::string (*read)(const Arguments&, Action&);
};
constexpr std::array<ActionSyntax, 4> kActions{{{"tap", "x y", 2, readTap},
                                                {"drag", "x1 y1 x2 y2 seconds", 5, readDrag},
                                                {"key", "name", 1, readKey},
                                                {"wheel", "notches", 1, readWheel}}};

const ActionSyntax* findAction(std::string_view name) {
    for (const ActionSyntax& syntax : kActions)
        if (syntax.name == name) return &syntax;
    return nullptr;
}

std::string knownActions() {
    std::string names;
    for (const ActionSyntax& syntax : kActions) names += (names.empty() ? "" : ", ") + std::string(syntax.name);
    return names;
}

// The words are views into `line`. The cast to unsigned char is needed because isspace is
// undefined for negative values, which a plain char can hold. A carriage return counts as space,
// so Windows line ends do no harm.
Arguments splitWords(std::string_view line) {
    Arguments words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // After trailing spaces `start` is already at the end, and this test keeps an empty word
        // out: `4 key up ` gives three words.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

/// Reads one line that is not blank; an error text when it is wrong.
std::string readLine(const Arguments& words, Action& action) {
    double time;
    if (std::string error = readNumber(words[0], time); !error.empty()) return "time " + error;
    if (time < 0.0) return fmt::format("negative time {}", shown(words[0]));
    if (words.size() < 2) return "missing action after the time";
    const ActionSyntax* syntax = findAction(words[1]);
    if (!syntax) return fmt::format("unknown action '{}' (known: {})", shown(words[1]), knownActions());
    const Arguments arguments(words.begin() + 2, words.end());
    if (arguments.size() != syntax->argumentCount)
        return fmt::format(
            "{} takes {} ({}), got {}", syntax->name, syntax->arguments,
            syntax->argumentCount == 1 ? "1 argument" : fmt::format("{} arguments", syntax->argumentCount),
            arguments.size());
    action.time = time;
    return syntax->read(arguments, action);
}

}  // namespace

InputScript::ParseResult InputScript::parse(std::string_view text, std::string_view sourceName) {
    InputScript script;
    script.sourceName_ = PrintableText::of(sourceName);
    int lineNumber = 0;
    while (!text.empty()) {
        // Counted before blank and comment lines are skipped, so the number matches what an editor
        // shows.
        ++lineNumber;
        // Without a further newline `end` is npos: the rest becomes the last line and `text`
        // becomes empty, which ends the loop.
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        line = line.substr(0, line.find('#'));
        const Arguments words = splitWords(line);
        if (words.empty()) continue;
        Action action;
        action.line = lineNumber;
        // The first wrong line ends parsing, and the actions already read are dropped with it.
        if (std::string error = readLine(words, action); !error.empty())
            return {std::nullopt, fmt::format("{}:{}: {}", script.sourceName_, lineNumber, error)};
        script.actions_.push_back(action);
    }
    // The player walks the list forwards and stops at the first action not yet due, so it must be
    // in time order. Times 4, 2.5, 4 become 2.5, then the two 4s in file order.
    std::stable_sort(script.actions_.begin(), script.actions_.end(),
                     [](const Action& a, const Action& b) { return a.time < b.time; });
    return {std::move(script), {}};
}

InputScript::ParseResult InputScript::load(const std::string& path) {
    const TextFile::Contents file = TextFile::read(path, kMaxBytes);
    if (file) return parse(file.text, path);
    const std::string name = PrintableText::of(path);
    switch (file.fault) {
        case TextFile::Fault::Folder:
            return {std::nullopt, fmt::format("{}: is a folder, not a script: name the script's file itself", name)};
        case TextFile::Fault::TooLarge:
            return {std::nullopt, fmt::format("{}: is larger than {}, the most a script may hold: split it into "
                                              "shorter scripts",
                                              name, TextFile::sizeText(kMaxBytes))};
        // Both leave the switch for the general message below, which adds the reason the read
        // gave.
        case TextFile::Fault::None:
        case TextFile::Fault::Unreadable: break;
    }
    return {std::nullopt,
            fmt::format("{}: cannot be read ({}): check the script's name and that it may be read", name, file.reason)};
}

}  // namespace engine
