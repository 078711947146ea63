/*
 * Checks that AtomicFileWriter::write either puts the complete new file in place or leaves the old
 * one as it was. The tests work in a temporary folder, and two of them also list its names, since
 * a forgotten temporary file would show only there. errorOf turns a thrown std::runtime_error into
 * its text, and the last test covers symbolic links.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/system/AtomicFileWriter.hpp"
#include "support/FileContents.hpp"
#include "support/TempDir.hpp"

using engine::AtomicFileWriter;
using test::readAll;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets the lists be compared directly.
    std::sort(names.begin(), names.end());
    return names;
}

std::string errorOf(const fs::path& path, const std::string& contents) {
    try {
        AtomicFileWriter::write(path, contents);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

}  // namespace

TEST(AtomicFileWriter, WritesOrReplacesTheWholeFileAndLeavesNothingBeside) {
    test::TempDir dir;
    const fs::path file = dir / "save.json";
    AtomicFileWriter::write(file, "first, and longer than the second");
    // The explicit length keeps the zero byte; built from the bare literal, the string would end
    // after "sec".
    AtomicFileWriter::write(file, std::string("sec\0nd", 6));
    EXPECT_EQ(readAll(file), std::string("sec\0nd", 6));
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"save.json"});

    // Not just readable by its owner, as a temporary file would be: the usual permissions.
    const mode_t mask = ::umask(022);
    // With a mask of 022, the usual 0666 for a new file becomes 0644. The mask is set here because
    // the machine's own may differ, and put back at once because it applies to the whole process.
    AtomicFileWriter::write(file, "again");
    ::umask(mask);
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

TEST(AtomicFileWriter, AFailedWriteLeavesTheOldFileAndNoPartOfTheNew) {
    test::TempDir dir;
    fs::create_directory(dir / "a folder");
    // Makes the folder non-empty, so a rename cannot replace it.
    std::ofstream(dir / "a folder" / "inside") << "kept";

    const fs::path intoMissingFolder = dir / "missing" / "save.json";
    EXPECT_EQ(errorOf(intoMissingFolder, "new"),
              "cannot write " + intoMissingFolder.string() + ": No such file or directory");

    // Renaming over a folder fails only after the whole new file has been written beside it.
    const fs::path overAFolder = dir / "a folder";
    EXPECT_NE(errorOf(overAFolder, "new").find("cannot write " + overAFolder.string() + ": "), std::string::npos);
    EXPECT_EQ(readAll(dir / "a folder" / "inside"), "kept");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"a folder"});
}

TEST(AtomicFileWriter, ALinkInTheFilesPlaceIsReplacedAndWhatItNamedIsLeftAlone) {
    test::TempDir dir;
    std::ofstream(dir / "precious.txt") << "mine";
    fs::create_symlink(dir / "precious.txt", dir / "report.md");
    fs::create_symlink(dir / "nowhere", dir / "dangling.md");
    // Writing through the link would overwrite precious.txt; the dangling link would create
    // "nowhere". Both must become regular files instead.
    AtomicFileWriter::write(dir / "report.md", "the report");
    AtomicFileWriter::write(dir / "dangling.md", "another");
    EXPECT_FALSE(fs::is_symlink(dir / "report.md"));
    EXPECT_EQ(readAll(dir / "report.md"), "the report");
    EXPECT_EQ(readAll(dir / "precious.txt"), "mine");
    EXPECT_EQ(readAll(dir / "dangling.md"), "another");
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
}
