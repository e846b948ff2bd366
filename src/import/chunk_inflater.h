#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "import/dictzip_file.h"
#include "import/import_error.h"

namespace vokabix {

// Inflates dictzip chunks on one thread of its own, in the order they were asked for,
// each into a buffer the asker hands over; the asker takes each back when it reads it.
// The file must outlive this object; the thread ends with it, after the chunk it is on.
class ChunkInflater {
public:
    struct Inflated {
        std::string text;
        ImportStatus error;
    };

    explicit ChunkInflater(const DictzipFile& file);
    ChunkInflater(const ChunkInflater&) = delete;
    ChunkInflater& operator=(const ChunkInflater&) = delete;
    ~ChunkInflater();

    // False when no thread could start; nothing is asked then. A chunk is asked for again
    // only once it has been taken or dropped.
    bool Ask(std::size_t chunk, std::string buffer);
    // Whether the chunk was asked for and not yet taken or dropped.
    bool Asked(std::size_t chunk) const;
    std::size_t Waiting() const;
    // The chunk asked for, once inflated; nothing when it was not asked for. What the
    // inflation threw is thrown here.
    std::optional<Inflated> Take(std::size_t chunk);
    // Forgets the chunk asked for first, once the thread is done with it.
    void DropOldest();

private:
    struct Job {
        std::size_t chunk = 0;
        std::string text;
        ImportStatus error;
        std::exception_ptr failure;
        bool started = false;
        bool done = false;
    };

    void Run();
    // The job of the chunk; the lock is held.
    std::deque<Job>::iterator Find(std::size_t chunk);

    const DictzipFile& file_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    // Last, so that it starts after and stops before what it uses.
    std::thread thread_;
};

}  // namespace vokabix
