/*
 * Checks LogFileStorage together with RollingLog over a fake file system: which files the log and
 * its predecessor go to, and what happens without a folder.
 */
#include "shell/log_file_storage.h"

#include <gtest/gtest.h>

#include "diagnostics/rolling_log.h"
#include "dictionaries/fake_file_system.h"

namespace vokabix {
namespace {

TEST(LogFileStorage, RollsTheLogOverIntoThePreviousOneBesideIt) {
    FakeFileSystem files;
    const std::filesystem::path folder = "/data/Vokabix";
    files.files[folder / "vokabix.log"] = "old line\r\n";
    files.files[folder / "vokabix.old.log"] = "older\r\n";
    LogFileStorage storage(files, folder);
    // With a limit of 20, the first line brings the file from 10 bytes to exactly 20 and stays;
    // the next 7 would exceed it, so the file replaces the older log and a new one starts.
    RollingLog log(storage, 20);
    log.Append("new line\r\n");
    EXPECT_EQ(files.files.at(folder / "vokabix.log"), "old line\r\nnew line\r\n");
    log.Append("third\r\n");
    EXPECT_EQ(files.files.at(folder / "vokabix.old.log"), "old line\r\nnew line\r\n");
    EXPECT_EQ(files.files.at(folder / "vokabix.log"), "third\r\n");
}

TEST(LogFileStorage, WithoutAFolderWritesNothing) {
    FakeFileSystem files;
    LogFileStorage storage(files, {});
    EXPECT_FALSE(storage.Append("line\r\n"));
    EXPECT_EQ(storage.Size(), 0u);
    EXPECT_TRUE(files.files.empty());
}

}  // namespace
}  // namespace vokabix
