#pragma once

#include <filesystem>

#include "files/file_system.h"

namespace vokabix {

// A file of this name in the program's folder makes the copy portable: it then writes
// nothing outside its folder and nothing to the registry.
inline constexpr char16_t kPortableMarkerName[] = u"vokabix.portable";
// The settings of a portable copy, beside the program.
inline constexpr char16_t kPortableSettingsName[] = u"vokabix.ini";

// Where this copy of the program keeps what it writes.
struct ProgramPlace {
    bool portable = false;
    // Where the program runs from: its dictionaries and its word log.
    std::filesystem::path programFolder;
    // Where the files the program makes for the user belong, besides the dictionaries and
    // the word log of its own folder: that folder in a portable copy, else the user's
    // application data.
    std::filesystem::path dataFolder;
};

ProgramPlace LocateProgramPlace(FileSystem& files, const std::filesystem::path& programFolder,
                                const std::filesystem::path& userDataFolder);

}  // namespace vokabix
