/*
 * Turns the argument list into one Options value or the first error met, without running anything.
 * A first argument that names a simulate command hands the whole list to the simulator's own
 * parsing. Otherwise one pass sorts the arguments: options are checked and stored at once through
 * a table of setters, and other words are collected. What the words mean is decided after that
 * pass, so options can stand before or after a command. The save and analytics commands refuse
 * game options by the list of names the pass kept.
 */
#include "app/CommandLine.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "sim/NumberArguments.hpp"
#include "sim/SimulateCommandLine.hpp"

namespace game {
namespace {

std::optional<double> parseNumber(const std::string& text) { return finiteNumberArgument(text); }

// The sizes are compared first because the subtraction is unsigned: for "a" and ".png" it would
// wrap round to a huge position, and compare would throw.
bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// One entry per option that takes a value: it checks the value and stores it, or says what is wrong.
using ValueSetter = std::function<std::optional<std::string>(Options&, const std::string& value)>;

// Built on the first call and kept for the rest of the run. Names are matched whole, without
// abbreviations. A setter writes to Options after its check has passed; a message it returns ends
// the parse. A new option also needs its line in usage(), which is written by hand.
const std::map<std::string, ValueSetter>& valueOptions() {
    static const std::map<std::string, ValueSetter> options{
        {"--seconds",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             auto n = parseNumber(v);
             if (!n || *n <= 0.0) return "--seconds needs a number of seconds above 0, not '" + v + "'";
             o.seconds = *n;
             return std::nullopt;
         }},
        {"--fixed-dt",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             auto n = parseNumber(v);
             // The upper end is included and the lower is not: 1 passes, 0 and 1.5 are refused.
             if (!n || *n <= 0.0 || *n > 1.0)
                 return "--fixed-dt needs seconds per frame above 0 and at most 1, not '" + v + "'";
             o.fixedDeltaTime = static_cast<float>(*n);
             return std::nullopt;
         }},
        {"--data-dir",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             // An empty value can come from "--data-dir=". Stored, it would look the same as the
             // option not given, since an empty dataDirectory stands for the default folder; the
             // same holds for --assets below.
             if (v.empty()) return "--data-dir needs a folder";
             o.dataDirectory = v;
             return std::nullopt;
         }},
        {"--assets",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return "--assets needs a folder";
             o.assetsDirectory = v;
             return std::nullopt;
         }},
        {"--script",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return "--script needs a file of scripted input";
             o.scriptPath = v;
             return std::nullopt;
         }},
        {"--ads",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             auto mode = engine::houseAdModeNamed(v);
             if (!mode) return "--ads needs one of " + engine::houseAdModeList() + ", not '" + v + "'";
             o.ads = *mode;
             return std::nullopt;
         }},
        {"--screenshot",
         [](Options& o, const std::string& v) -> std::optional<std::string> {
             if (!endsWith(v, ".png") && !endsWith(v, ".PNG")) return "--screenshot needs a .png file, not '" + v + "'";
             o.screenshotPath = v;
             return std::nullopt;
         }},
    };
    return options;
}

// The words are spelled out again in kSaveCommands for the error messages and in usage(), so a new
// command has to be added in all three places.
const std::map<std::string, SaveRequest::Action>& saveActions() {
    static const std::map<std::string, SaveRequest::Action> actions{
        {"show", SaveRequest::Action::Show},       {"export", SaveRequest::Action::Export},
        {"import", SaveRequest::Action::Import},   {"backups", SaveRequest::Action::Backups},
        {"restore", SaveRequest::Action::Restore},
    };
    return actions;
}

constexpr const char* kSaveCommands = "show, export FILE, import FILE, backups or restore N";

// The save commands that take a word after them: their FILE, or restore's N.
bool takesArgument(SaveRequest::Action action) {
    return action != SaveRequest::Action::Show && action != SaveRequest::Action::Backups;
}

// "-1" after `save restore` is the number it asks for (and is refused there), not an option.
bool isRestoreNumber(const std::vector<std::string>& words, const std::string& argument) {
    // True just for the word right after "save restore", as words must hold exactly two. The
    // caller has already seen the leading '-', so the character after it decides: "-1" is a
    // number, "-h" stays an option. A lone "-" fails the length test and stays an option too. The
    // cast is needed because isdigit is undefined for negative char values.
    return words.size() == 2 && words[0] == "save" && words[1] == "restore" && argument.size() > 1 &&
           std::isdigit(static_cast<unsigned char>(argument[1]));
}

// `words` are the arguments that are not options, "save" first.
CommandLine::Result parseSaveCommand(Options options, const std::vector<std::string>& words) {
    if (words.size() < 2) return CommandLine::Error{std::string("save needs a command: ") + kSaveCommands};
    auto action = saveActions().find(words[1]);
    if (action == saveActions().end())
        return CommandLine::Error{"unknown save command '" + words[1] + "' (" + kSaveCommands + ")"};
    SaveRequest request{action->second, ""};
    // Counts the words that have a meaning: 2 for "save show", 3 for "save export FILE". What lies
    // at that index afterwards is the first word too many, so "save show x" is refused with x
    // named.
    std::size_t used = 2;
    if (takesArgument(request.action)) {
        if (words.size() < 3)
            return CommandLine::Error{
                "save " + words[1] + " needs " +
                (request.action == SaveRequest::Action::Restore ? "a backup number N" : "a FILE")};
        // Restore's number goes into the same field as text and is not checked here, so "save
        // restore abc" parses.
        request.file = words[2];
        used = 3;
    }
    if (words.size() > used) return CommandLine::Error{"unexpected argument '" + words[used] + "'"};
    options.save = request;
    return options;
}

// `simulate` takes options of its own, so it comes first: deadrise simulate --hours 10.
CommandLine::Result parseSimulateCommand(const std::vector<std::string>& arguments) {
    Options options;
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (arguments.front() == SimulateCommandLine::runCommand) {
        auto run = SimulateCommandLine::parseRun(rest);
        if (auto* error = std::get_if<SimulateCommandLine::Error>(&run)) return CommandLine::Error{error->message};
        options.simulateRun = std::get<RunRequest>(run);
        return options;
    }
    // Help is looked for before the rest is parsed, so a wrong option next to it does not hide the
    // text. The default request set beside the flag tells whose help is meant: the game's own
    // --help leaves simulate unset.
    for (const std::string& word : rest)
        if (word == "--help" || word == "-h") {
            options.help = true;
            options.simulate = SimulationRequest{};
            return options;
        }
    auto request = SimulateCommandLine::parse(rest);
    if (auto* error = std::get_if<SimulateCommandLine::Error>(&request)) return CommandLine::Error{error->message};
    options.simulate = std::get<SimulationRequest>(request);
    return options;
}

}  // namespace

CommandLine::Result CommandLine::parse(const std::vector<std::string>& arguments) {
    if (!arguments.empty() &&
        (arguments.front() == SimulateCommandLine::command || arguments.front() == SimulateCommandLine::runCommand))
        return parseSimulateCommand(arguments);
    Options options;
    std::vector<std::string> words;        // what is not an option: a command and its file
    std::vector<std::string> gameOptions;  // options that only the game itself takes
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        // rfind with position 0 can match at the start alone, so this asks whether the argument
        // begins with '-'.
        if (name.rfind('-', 0) != 0 || isRestoreNumber(words, name)) {
            words.push_back(name);
            continue;
        }
        std::optional<std::string> inlineValue;
        // The split is at the first '=', so "--data-dir=a=b" gives the value "a=b". An inline
        // value that is empty, as in "--script=", still counts as given, so the next argument is
        // not taken in its place.
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Does not return at once: the remaining options are still checked, and a bad one wins
        // over the help.
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        // Noted before the name is known to exist; an unknown one returns an error below, so the
        // list is read later with real options in it. --data-dir is left out because save and
        // analytics take it too.
        if (name != "--data-dir") gameOptions.push_back(name);
        if (name == "--headless") {
            options.headless = true;
            continue;
        }
        auto option = valueOptions().find(name);
        if (option == valueOptions().end()) return Error{"unknown option '" + arguments[i] + "'"};
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else {
            if (i + 1 >= arguments.size()) return Error{name + " needs a value"};
            // The next argument is taken even when it begins with '-': "--seconds -5" reaches the
            // setter as -5 and is refused there as not above 0. Advancing i keeps the value from
            // being read again as a word or an option.
            value = arguments[++i];
        }
        // A repeated option runs its setter again, so the last value stays.
        if (auto problem = option->second(options, value)) return Error{*problem};
    }
    // Comes before the look at commands, so "save --help" shows the help although save lacks its
    // command.
    if (options.help) return options;
    if (!words.empty()) {
        const std::string& command = words.front();
        if (command == SimulateCommandLine::command) return Error{"simulate comes first: deadrise simulate [options]"};
        if (command != "save" && command != "analytics") return Error{"unknown command '" + command + "'"};
        // Checked before the commands' own words, and the first option typed is the one named:
        // "save show --headless --seconds 5" complains about --headless.
        if (!gameOptions.empty())
            return Error{gameOptions.front() + " does not go with " + command + " (it takes only --data-dir)"};
        if (command == "save") return parseSaveCommand(std::move(options), words);
        if (words.size() > 1) return Error{"unexpected argument '" + words[1] + "'"};
        options.analytics = true;
        return options;
    }
    // Tested after the loop because --seconds may follow --headless.
    if (options.headless && !options.seconds)
        return Error{"--headless needs --seconds N (how long to run before saving and exiting)"};
    return options;
}

CommandLine::Result CommandLine::parse(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return parse(arguments);
}

std::string CommandLine::usageHint() { return "Run 'deadrise --help' for the options."; }

// One string joined from adjacent literals, not derived from the tables above: options, ad modes,
// defaults and exit codes have to be changed here by hand when the code changes.
std::string CommandLine::usage() {
    return "Usage: deadrise [options]\n"
           "       deadrise save show|export FILE|import FILE|backups|restore N [--data-dir DIR]\n"
           "       deadrise analytics [--data-dir DIR]\n"
           "       deadrise simulate [--hours H] [--policy NAME] [--runs N] [--seed S] ...\n"
           "\n"
           "Deadrise: hold the building. A cop on every floor, zombies on every stair.\n"
           "\n"
           "Options:\n"
           "  --help             show this text and exit\n"
           "  --headless         run without a window or sound (needs --seconds)\n"
           "  --seconds N        run for N seconds of frames, then save and exit\n"
           "  --fixed-dt S       seconds per frame (default: real time in the window, 1/60 headless)\n"
           "  --data-dir DIR     folder of the saved game and other player files\n"
           "                     (default: the player's data folder of this desktop)\n"
           "  --assets DIR       folder of Settings.json and the other balance files (default:\n"
           "                     the installed game's, ../share/deadrise/assets from the folder of\n"
           "                     the executable; a build that was not installed reads assets/ of\n"
           "                     the source tree it was built from)\n"
           "  --screenshot F.png write a PNG of the last frame (window or headless)\n"
           "  --script FILE      play the taps, drags, keys and wheel turns written in FILE,\n"
           "                     one per line: TIME ACTION ARGUMENTS (seconds of the run; pixels of\n"
           "                     the 540 x 960 screen from its top-left corner; # starts a note)\n"
           "                       2.5 tap 270 700\n"
           "                       4   drag 270 800 270 300 0.5   (from x y to x y over seconds)\n"
           "                       6   key escape                 (escape or back, return, space,\n"
           "                                                       up, down, left, right, m to\n"
           "                                                       mute, f11 for full screen)\n"
           "                       7   wheel -3                   (notches; positive scrolls up)\n"
           "  --ads MODE         how the rewarded videos behave (default: house):\n"
           "                       house    the game's own ads: a card with a countdown, SKIP\n"
           "                                before its end (no reward), CLOSE after it (reward)\n"
           "                       never    no video is ever ready\n"
           "                       fail     the card shows, then the video fails halfway\n"
           "                       skip     the card shows, then is skipped halfway\n"
           "                       stall    the card shows, an error comes and it never ends\n"
           "                                (the game gives it up as failed after a while)\n"
           "                       instant  every video is watched at once\n"
           "\n"
           "The saved game (in the data folder, or in --data-dir DIR):\n"
           "  save show          list every key with its type and value, sorted by key\n"
           "  save export FILE   write the saved game to FILE as a JSON object\n"
           "  save import FILE   replace the saved game with the keys of a JSON FILE;\n"
           "                     a file the game cannot use is refused and nothing changes;\n"
           "                     the saved game is kept as a backup first\n"
           "  save backups       list the backups of the saved game (in backups/ of the data\n"
           "                     folder), newest first: number, time, money, level, floors\n"
           "  save restore N     put backup N back as the saved game, keeping the saved game\n"
           "                     it replaces as a backup first\n"
           "\n"
           "The analytics log (analytics.jsonl in the data folder, or in --data-dir DIR):\n"
           "  analytics          count the events by name and by source, and the activations;\n"
           "                     damaged lines are skipped and counted\n"
           "\n"
           "The balance simulator (deadrise simulate --help for its options):\n"
           "  simulate           play the game headless with a bot for hours and write the\n"
           "                     pacing tables and plot\n"
           "\n"
           "Exit codes: 0 done, 1 the game could not start or save (or a save command was\n"
           "refused or failed, or there is no analytics log to read), 2 a bad command line or\n"
           "a script file that cannot be read.\n";
}

}  // namespace game
