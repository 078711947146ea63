#pragma once
#include <cstddef>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

namespace game {

/// What an analytics log holds, for designers: how many events of each name and of each ad
/// source ("DoubleDamage", ...), how many activations, from when to when. It reads the lines
/// the game's analytics sink writes; a line that is not one of them (cut, not JSON, too long,
/// of another shape) is skipped and counted, and reading goes on.
class AnalyticsSummary {
public:
    /// Lines longer than this are damaged: no line of the sink comes near it.
    static constexpr std::size_t maxLineBytes = 64 * 1024;

    /// Reads every line of `in`, the file called `fileLabel` in messages.
    void read(std::istream& in, const std::string& fileLabel);
    /// Counts one line (without its line break) of `fileLabel` at `lineNumber`.
    void add(std::string_view line, const std::string& fileLabel, std::size_t lineNumber);

    /// The summary as the `analytics` command prints it.
    void write(std::ostream& out) const;

    std::size_t events() const { return events_; }
    std::size_t activations() const { return activations_; }
    std::size_t damagedLines() const { return damagedLines_; }
    const std::map<std::string, std::size_t>& byName() const { return byName_; }
    const std::map<std::string, std::size_t>& bySource() const { return bySource_; }

private:
    void countDamaged(const std::string& fileLabel, std::size_t lineNumber);
    void noteTime(const std::string& time);

    std::size_t events_ = 0;
    std::size_t activations_ = 0;
    std::size_t damagedLines_ = 0;
    std::string firstDamaged_;
    std::string earliest_;
    std::string latest_;
    std::map<std::string, std::size_t> byName_;
    std::map<std::string, std::size_t> bySource_;
};

}  // namespace game
