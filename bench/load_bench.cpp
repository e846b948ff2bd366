// Start-up work as the user meets it: every figure is a whole fresh process (the tools of
// a build, run with posix_spawn), so that no run inherits a grown heap or a warm index.
// The configurations take turns, one run each per round, and the medians are compared in
// the same run, because the machine is shared:
//   load_bench [--tools DIR] [--rounds N]
//   load_bench --write FOLDER     only writes the four generated dictionaries there, for a profiler
// DIR holds vokabix-dict (default: this build's tools), so an older build can be timed
// with the same driver and the same files. Figures:
//   - a million entries in Windows-1251 and in UTF-16, sorted and shuffled, loaded by
//     "vokabix-dict list", against this driver mapping the file and finding every "=" and
//     line end with memchr (the floor), and doing the same while writing as many bytes
//     per entry as the index keeps to new memory got as the index gets it (what fresh
//     memory alone costs);
//   - the sample dictionaries with and without 10,000 unrelated files beside them, against
//     this driver only reading the names of both folders (what the system's listing costs);
//   - importing Mueller's dictionary from Debian's dictd files against zcat of its data,
//     into a folder in memory (/dev/shm) and into the temporary folder on disk, and
//     loading the imported (UTF-16) file, when the package is installed.
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/dict_entry.h"
#include "dictionaries/key_sort.h"
#include "dictionary_generator.h"
#include "files/page_memory.h"
#include "temp_folder.h"

extern char** environ;

namespace vokabix {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kEntries = 1'000'000;
constexpr int kUnrelatedFiles = 10'000;
constexpr const char* kMuellerIndex = "/usr/share/dictd/mueller7.index";
constexpr const char* kMemoryFolder = "/dev/shm";
constexpr const char* kMuellerData = "/usr/share/dictd/mueller7.dict.dz";

void WriteFile(const fs::path& path, std::string_view contents) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

// Milliseconds from spawn to exit; negative when the program could not run or failed.
double TimeProcess(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& argument : command) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child) {
        return -1;
    }
    const double millis = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // vokabix-lookup answers 1 when it finds nothing, which is no failure here.
    return WIFEXITED(status) && WEXITSTATUS(status) <= 1 ? millis : -1;
}

// The floor, run as a process of its own: map the file, find every "=" and line end. With
// index memory it also writes as many bytes per line as the index keeps per entry (an
// entry and its slot) to memory got as the index gets it, in large pages where the system
// gives them, which a process pays for whatever it computes.
int ScanFile(const char* path, bool indexMemory) {
    const int fd = ::open(path, O_RDONLY);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || info.st_size == 0) {
        return 2;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (mapped == MAP_FAILED) {
        return 2;
    }
    const char* position = static_cast<const char*>(mapped);
    const char* const end = position + size;
    std::size_t lines = 0;
    constexpr std::size_t kBytesPerEntry = sizeof(DictEntry) + sizeof(KeyedEntry);
    constexpr std::size_t kChunkEntries = PageMemory::kLargePageBytes / kBytesPerEntry;
    std::vector<PageMemory> chunks;
    while (position < end) {
        const void* equals = std::memchr(position, '=', static_cast<std::size_t>(end - position));
        if (equals == nullptr) {
            break;
        }
        const char* after = static_cast<const char*>(equals);
        const void* lineFeed = std::memchr(after, '\n', static_cast<std::size_t>(end - after));
        if (lineFeed == nullptr) {
            break;
        }
        if (indexMemory) {
            if (lines % kChunkEntries == 0) {
                chunks.emplace_back(PageMemory::kLargePageBytes);
            }
            std::memset(chunks.back().data() + lines % kChunkEntries * kBytesPerEntry,
                        static_cast<int>(lines | 1), kBytesPerEntry);
        }
        position = static_cast<const char*>(lineFeed) + 1;
        ++lines;
    }
    ::munmap(mapped, size);
    // Reads the heap back, so that no write can be left out as unused.
    std::byte written{0};
    for (const PageMemory& chunk : chunks) {
        written |= chunk.data()[0];
    }
    return lines > 0 && (chunks.empty() || written != std::byte{0}) ? 0 : 2;
}

// The listing's floor, run as a process of its own: every name of the folder read once.
int ListFolder(const char* path) {
    DIR* folder = ::opendir(path);
    if (folder == nullptr) {
        return 2;
    }
    std::size_t names = 0;
    while (::readdir(folder) != nullptr) {
        ++names;
    }
    ::closedir(folder);
    return names > 0 ? 0 : 2;
}

struct Configuration {
    std::string label;
    std::vector<std::string> command;
    std::vector<double> millis;

    double Median() const {
        std::vector<double> sorted = millis;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
};

class Bench {
public:
    Configuration& Add(std::string label, std::vector<std::string> command) {
        configurations_.push_back({std::move(label), std::move(command), {}});
        return configurations_.back();
    }

    // False when a command failed: its figures would mean nothing.
    bool Run(int rounds) {
        for (int round = 0; round < rounds; ++round) {
            for (std::size_t k = 0; k < configurations_.size(); ++k) {
                // Each round starts with another configuration, so none always runs first.
                Configuration& configuration =
                    configurations_[(k + static_cast<std::size_t>(round)) % configurations_.size()];
                const double millis = TimeProcess(configuration.command);
                if (millis < 0) {
                    std::fprintf(stderr, "load_bench: %s failed\n", configuration.label.c_str());
                    return false;
                }
                configuration.millis.push_back(millis);
            }
        }
        for (const Configuration& configuration : configurations_) {
            std::printf("  %-40s median %8.1f ms over %zu runs\n", configuration.label.c_str(),
                        configuration.Median(), configuration.millis.size());
        }
        return true;
    }

    double Median(const std::string& label) const {
        for (const Configuration& configuration : configurations_) {
            if (configuration.label == label) {
                return configuration.Median();
            }
        }
        return 0;
    }

    void Ratio(const char* what, const std::string& measured, const std::string& base,
               const char* goal) const {
        const double b = Median(base);
        if (b > 0) {
            std::printf("  %-58s %5.2fx   (goal %s)\n", what, Median(measured) / b, goal);
        }
    }

    void Difference(const char* what, const std::string& measured, const std::string& base,
                    const char* goal) const {
        std::printf("  %-58s %+5.1f ms (goal %s)\n", what, Median(measured) - Median(base), goal);
    }

private:
    std::vector<Configuration> configurations_;
};

std::vector<std::string> List(const fs::path& tools, const fs::path& folder) {
    return {(tools / "vokabix-dict").string(), "list", "--dicts", folder.string()};
}

fs::path Folder(const fs::path& root, const std::string& name) {
    const fs::path folder = root / name;
    fs::create_directories(folder);
    return folder;
}

int Main(int argc, char** argv) {
    fs::path tools = fs::path(VOKABIX_TOOLS_DIR);
    int rounds = 11;
    fs::path writeOnly;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--scan" || option == "--scan-index-memory") {
            return ScanFile(argv[i + 1], option == "--scan-index-memory");
        }
        if (option == "--list") {
            return ListFolder(argv[i + 1]);
        }
        if (option == "--write") {
            writeOnly = argv[i + 1];
        }
        if (option == "--tools") {
            tools = argv[i + 1];
        } else if (option == "--rounds") {
            rounds = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    const TempFolder temp;
    const GeneratedDictionary generated = GenerateDictionary(kEntries, 1);
    const std::map<std::string, std::string> files = {
        {"1251-sorted", generated.sortedFile},
        {"1251-shuffled", generated.shuffledFile},
        {"utf16-sorted", Utf16File(generated.sortedFile)},
        {"utf16-shuffled", Utf16File(generated.shuffledFile)}};
    if (!writeOnly.empty()) {
        for (const auto& [name, contents] : files) {
            WriteFile(Folder(writeOnly, name) / "generated.dic", contents);
        }
        return 0;
    }
    Bench load;
    const std::string self = fs::canonical("/proc/self/exe").string();
    for (const auto& [name, contents] : files) {
        const fs::path folder = Folder(temp.path(), name);
        WriteFile(folder / "generated.dic", contents);
        load.Add(name, List(tools, folder));
    }
    load.Add("floor: map + memchr, 1251-sorted",
             {self, "--scan", (temp.path() / "1251-sorted" / "generated.dic").string()});
    load.Add(
        "floor + index memory, 1251-sorted",
        {self, "--scan-index-memory", (temp.path() / "1251-sorted" / "generated.dic").string()});

    const fs::path samples = Folder(temp.path(), "samples");
    const fs::path crowded = Folder(temp.path(), "crowded");
    for (const fs::path& folder : {samples, crowded}) {
        for (const char* name : {"en-ru.dic", "en-ru.cfg", "ru-en.dic", "ru-en.cfg"}) {
            fs::copy_file(fs::path(VOKABIX_SAMPLE_DICTS) / name, folder / name);
        }
    }
    for (int i = 0; i < kUnrelatedFiles; ++i) {
        WriteFile(crowded / ("note" + std::to_string(i) + ".txt"), "x");
    }
    load.Add("samples", List(tools, samples));
    load.Add("samples + 10,000 unrelated files", List(tools, crowded));
    load.Add("floor: list the samples' folder", {self, "--list", samples.string()});
    load.Add("floor: list the crowded folder", {self, "--list", crowded.string()});

    std::printf("%zu entries: %.1f MB in 1251, %.1f MB in UTF-16; tools of %s\n", kEntries,
                static_cast<double>(files.at("1251-sorted").size()) / 1e6,
                static_cast<double>(files.at("utf16-sorted").size()) / 1e6, tools.c_str());
    if (!load.Run(rounds)) {
        return 1;
    }
    std::printf("\nRatios of the medians:\n");
    load.Ratio("1M UTF-16 sorted / 1M 1251 sorted", "utf16-sorted", "1251-sorted", "<= 1.1x");
    load.Ratio("1M 1251 sorted / map + memchr floor", "1251-sorted",
               "floor: map + memchr, 1251-sorted", "<= 2.5x");
    load.Ratio("1M 1251 sorted / floor writing the index's bytes to new memory", "1251-sorted",
               "floor + index memory, 1251-sorted", "none");
    load.Ratio("1M 1251 shuffled / sorted", "1251-shuffled", "1251-sorted", "<= 2.5x");
    load.Ratio("1M UTF-16 shuffled / sorted", "utf16-shuffled", "utf16-sorted", "<= 2.5x");
    load.Difference("10,000 unrelated files beside the samples", "samples + 10,000 unrelated files",
                    "samples", "<= +5 ms");
    load.Difference("the system listing 10,000 more names (the floor)",
                    "floor: list the crowded folder", "floor: list the samples' folder", "none");

    if (!fs::exists(kMuellerIndex) || !fs::exists(kMuellerData)) {
        std::printf("\nMueller's dictionary is not installed (mueller7-dict): import not timed\n");
        return 0;
    }
    const auto importInto = [&tools](const fs::path& folder) {
        return std::vector<std::string>{(tools / "vokabix-dict").string(),
                                        "import",
                                        "--format",
                                        "dictd",
                                        kMuellerIndex,
                                        "--dicts",
                                        folder.string(),
                                        "--name",
                                        "mueller",
                                        "--force"};
    };
    const fs::path imported = Folder(temp.path(), "mueller");
    const std::vector<std::string> importMueller = importInto(imported);
    // zcat writes to no disk; an import into a folder in memory (tmpfs) pays no flush
    // either, so that ratio is the import's own work. The disk's flush and rename wait
    // depends on the device and is shown beside it.
    std::optional<TempFolder> memory;
    if (fs::is_directory(kMemoryFolder)) {
        memory.emplace(kMemoryFolder);
    }
    // The lookup and its floor need the imported file before the first round.
    if (TimeProcess(importMueller) < 0) {
        std::fprintf(stderr, "load_bench: the import of Mueller failed\n");
        return 1;
    }
    Bench mueller;
    mueller.Add("import Mueller (dictd)", importMueller);
    if (memory) {
        mueller.Add("import Mueller into memory (tmpfs)",
                    importInto(Folder(memory->path(), "mueller")));
    }
    mueller.Add("zcat mueller7.dict.dz", {"zcat", kMuellerData});
    mueller.Add("lookup in Mueller (UTF-16)",
                {(tools / "vokabix-lookup").string(), "--dicts", imported.string(), "stopped"});
    mueller.Add("floor: map + memchr, Mueller",
                {self, "--scan", (imported / "mueller.dic").string()});
    std::printf("\nMueller's dictionary, %s:\n", kMuellerIndex);
    if (!mueller.Run(std::max(3, rounds / 2))) {
        return 1;
    }
    std::printf("\nRatios of the medians:\n");
    if (memory) {
        mueller.Ratio("import of Mueller into memory / zcat of its .dict.dz",
                      "import Mueller into memory (tmpfs)", "zcat mueller7.dict.dz", "<= 2.5x");
    }
    mueller.Ratio("import of Mueller, flushed to disk / zcat of its .dict.dz",
                  "import Mueller (dictd)", "zcat mueller7.dict.dz",
                  memory ? "none: the disk's own wait" : "<= 2.5x");
    mueller.Ratio("lookup process on Mueller / map + memchr floor", "lookup in Mueller (UTF-16)",
                  "floor: map + memchr, Mueller", "none");
    return 0;
}

}  // namespace
}  // namespace vokabix

int main(int argc, char** argv) {
    return vokabix::Main(argc, argv);
}
