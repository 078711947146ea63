/*
 * Tallies analytics records line by line and prints the totals. read cuts the stream into lines of
 * bounded size and passes them to add, which checks the record's shape before it touches a
 * counter; rejected and overlong lines meet in countDamaged. Tallies and the time range build up
 * across calls, so several files can be read into one object before write prints it.
 */
#include "commands/AnalyticsSummary.hpp"

#include <algorithm>
#include <istream>
#include <ostream>
#include <vector>

#include <spdlog/fmt/fmt.h>
#include <nlohmann/json.hpp>

#include "commands/ListedText.hpp"

namespace game {
namespace {

using nlohmann::json;

// The carriage return counts as blank, so empty lines with Windows line breaks are ignored rather
// than reported as damaged.
bool isBlank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

// Most frequent first, then by name, one count a line under its heading.
void writeCounts(std::ostream& out, const char* heading, const std::map<std::string, std::size_t>& counts) {
    if (counts.empty()) return;
    std::vector<std::pair<std::string, std::size_t>> rows(counts.begin(), counts.end());
    // The rows arrive in name order from the map, and a stable sort keeps that order among equal
    // counts: a 3, b 7, c 3 prints as b, a, c.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    out << "\n" << heading << ":\n";
    for (const auto& [name, count] : rows) out << fmt::format("{:>8}  {}\n", count, ListedText::of(name));
}

std::string counted(std::size_t count, const char* one, const char* many) {
    return fmt::format("{} {}", count, count == 1 ? one : many);
}

}  // namespace

void AnalyticsSummary::read(std::istream& in, const std::string& fileLabel) {
    // Read in blocks rather than by whole lines, so that a line without end (a file that is not
    // ours) is never held in memory: past the limit it is only counted.
    std::string line;
    bool overlong = false;
    std::size_t lineNumber = 0;
    std::vector<char> block(64 * 1024);
    const auto endLine = [&] {
        // Blank lines are numbered too, so the number reported for a damaged line matches the
        // file.
        ++lineNumber;
        if (overlong)
            countDamaged(fileLabel, lineNumber);
        else
            add(line, fileLabel, lineNumber);
        line.clear();
        overlong = false;
    };
    while (in) {
        // A short read at the end of the file puts the stream in a failed state, but gcount still
        // gives the bytes that arrived; they are handled before the loop stops.
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const std::string_view got(block.data(), static_cast<std::size_t>(in.gcount()));
        std::size_t from = 0;
        while (from < got.size()) {
            // Without a line break find returns npos, which min turns into the block's end; the
            // unfinished line then stays in `line` for the next block.
            const std::size_t end = std::min(got.find('\n', from), got.size());
            const std::string_view piece = got.substr(from, end - from);
            // Exactly 65536 bytes still fit. One more marks the line overlong, and the flag holds
            // until its line break even if a later piece would fit.
            if (!overlong && line.size() + piece.size() <= maxLineBytes)
                line.append(piece);
            else
                overlong = true;
            if (end == got.size()) break;
            endLine();
            from = end + 1;
        }
    }
    if (!line.empty() || overlong) endLine();  // the last line, cut off before its line break
}

void AnalyticsSummary::add(std::string_view line, const std::string& fileLabel, std::size_t lineNumber) {
    if (isBlank(line)) return;
    // With exceptions off, text that is not JSON yields a discarded value, which fails the object
    // test below.
    const json record = json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (!record.is_object()) return countDamaged(fileLabel, lineNumber);
    const auto time = record.find("time");
    if (time == record.end() || !time->is_string()) return countDamaged(fileLabel, lineNumber);
    // Tested before the name, so a record with this key is an activation or damaged, but not an
    // event.
    if (const auto activation = record.find("activation"); activation != record.end()) {
        if (*activation != true) return countDamaged(fileLabel, lineNumber);
        ++activations_;
        return noteTime(time->get<std::string>());
    }
    const auto name = record.find("name");
    const auto parameters = record.find("parameters");
    if (name == record.end() || !name->is_string() || parameters == record.end() || !parameters->is_object())
        return countDamaged(fileLabel, lineNumber);
    // Counting starts after the last check, so a damaged line leaves the event totals untouched. A
    // missing or non-text `source` is no damage; the event just has no entry by source.
    ++events_;
    ++byName_[name->get<std::string>()];
    if (const auto source = parameters->find("source"); source != parameters->end() && source->is_string())
        ++bySource_[source->get<std::string>()];
    noteTime(time->get<std::string>());
}

void AnalyticsSummary::countDamaged(const std::string& fileLabel, std::size_t lineNumber) {
    // The post-increment compares the old count, so the label is stored for the first damaged line
    // and kept.
    if (damagedLines_++ == 0) firstDamaged_ = fmt::format("{} line {}", fileLabel, lineNumber);
}

void AnalyticsSummary::noteTime(const std::string& time) {
    // The times are ISO 8601 in UTC, so their text sorts as they do.
    if (earliest_.empty() || time < earliest_) earliest_ = time;
    if (latest_.empty() || time > latest_) latest_ = time;
}

void AnalyticsSummary::write(std::ostream& out) const {
    out << counted(events_, "event", "events") << " and " << counted(activations_, "activation", "activations");
    if (!earliest_.empty()) out << ", " << ListedText::of(earliest_) << " to " << ListedText::of(latest_);
    out << "\n";
    writeCounts(out, "Events by name", byName_);
    writeCounts(out, "Ad events by source", bySource_);
    if (damagedLines_ > 0)
        out << "\n"
            << counted(damagedLines_, "damaged line", "damaged lines") << " skipped (the first: " << firstDamaged_
            << ")\n";
}

}  // namespace game
