/*
 * Ties a folder on disk to the lifetime of an object: the constructor creates it under a random
 * name and the destructor deletes it.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace vokabix {

// A fresh folder per test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() : TempFolder(std::filesystem::temp_directory_path()) {}
    explicit TempFolder(const std::filesystem::path& root) {
        std::random_device seed;
        // Two random numbers make a clash unlikely. It matters because create_directories accepts
        // a folder that already exists without an error.
        path_ = root / ("vokabix-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code remove_all reports a failure here and does not throw, which would end
        // the program in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace vokabix
