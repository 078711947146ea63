/*
 * Prints a summary of the analytics log files found in the data folder. run resolves the folder,
 * logFiles picks the files that exist, and readInto feeds them in turn to one AnalyticsSummary, so
 * the counts cover both files together. The helpers report trouble by throwing, and run turns that
 * into a message and exit code 1.
 */
#include "commands/AnalyticsCommand.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "commands/AnalyticsSummary.hpp"
#include "datafolder/DataFolder.hpp"
#include "platform/services/JsonLinesAnalytics.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::JsonLinesAnalytics;

// The log's files that are there, oldest first.
std::vector<fs::path> logFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const char* name : {JsonLinesAnalytics::olderFileName, JsonLinesAnalytics::fileName}) {
        const fs::path file = folder / name;
        std::error_code error;
        const fs::file_status status = fs::status(file, error);
        // One missing file is skipped, as the log may not have been rotated yet; a folder under
        // that name stops the command instead.
        if (!fs::exists(status)) continue;
        if (!fs::is_regular_file(status)) throw std::runtime_error(file.string() + " is not a file");
        files.push_back(file);
    }
    if (files.empty())
        throw std::runtime_error("no analytics log at " + (folder / JsonLinesAnalytics::fileName).string() +
                                 " yet; the game writes it as it runs");
    return files;
}

void readInto(AnalyticsSummary& summary, const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("could not read " + file.string() + ": " + std::strerror(errno));
    summary.read(in, file.filename().string());
    // Reaching the end of the file sets the fail bit as well, so only the bad bit tells a real
    // read error from a normal end.
    if (in.bad()) throw std::runtime_error("could not read " + file.string() + " to its end: " + std::strerror(errno));
}

}  // namespace

AnalyticsCommand::AnalyticsCommand(std::string dataDirectory) : dataDirectory_(std::move(dataDirectory)) {}

int AnalyticsCommand::run(std::ostream& out, std::ostream& err) const {
    try {
        const fs::path folder = DataFolder::resolve(dataDirectory_);
        if (folder.empty()) throw std::runtime_error(DataFolder::notFoundMessage());
        AnalyticsSummary summary;
        std::string names;
        for (const fs::path& file : logFiles(folder)) {
            readInto(summary, file);
            names += (names.empty() ? "" : ", ") + file.filename().string();
        }
        // Output starts after the last file has been read, so a read failure leaves no partial
        // summary in `out`.
        out << "Analytics log of " << folder.string() << " (" << names << "):\n";
        summary.write(out);
        return 0;
    } catch (const std::exception& error) {
        err << "deadrise: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace game
