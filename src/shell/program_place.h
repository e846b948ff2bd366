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
    // The user's files the program makes (the study list, the diagnostic log): the
    // program's folder in a portable copy, else the user's own data folder.
    std::filesystem::path dataFolder;
};

ProgramPlace LocateProgramPlace(FileSystem& files, const std::filesystem::path& programFolder,
                                const std::filesystem::path& userDataFolder);

}  // namespace vokabix
