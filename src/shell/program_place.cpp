#include "shell/program_place.h"

namespace vokabix {

ProgramPlace LocateProgramPlace(FileSystem& files, const std::filesystem::path& programFolder,
                                const std::filesystem::path& userDataFolder) {
    if (files.Exists(programFolder / kPortableMarkerName)) {
        return {true, programFolder, programFolder};
    }
    return {false, programFolder, userDataFolder};
}

}  // namespace vokabix
