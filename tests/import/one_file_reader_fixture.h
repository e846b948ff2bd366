#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "import/import_error.h"
#include "import/import_test_support.h"
#include "files/file_system.h"
#include "temp_folder.h"

namespace vokabix {

using OneFileReader = ImportStatus (*)(const std::filesystem::path& source, FileSystem& fileSystem,
                                       ImportSink& sink);

// A reader of a source that is one file: Read writes the bytes to that file in a fresh folder
// and reads them.
class OneFileReaderFixture : public ::testing::Test {
protected:
    OneFileReaderFixture(std::string_view fileName, OneFileReader reader)
        : source_(folder_.path() / fileName), reader_(reader) {}

    ImportStatus Read(std::string_view bytes) { return Read(bytes, sink_); }
    ImportStatus Read(std::string_view bytes, RecordingSink& sink) {
        WriteBytes(source_, bytes);
        return reader_(source_, RealFileSystem(), sink);
    }

    RecordingSink sink_;

private:
    TempFolder folder_;
    std::filesystem::path source_;
    OneFileReader reader_;
};

}  // namespace vokabix
