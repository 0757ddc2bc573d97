#include "engine/data/FileWriter.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include <pthread.h>

namespace engine {
namespace {

struct Job {
    std::string path;
    std::function<std::string()> contents;
    FileAccess access;
};

/// The thread starts with the first write and then waits for more; it is never stopped, and a process that ends
/// finishes what was handed over first (see `FlushAtExit`).
struct Writer {
    std::mutex mutex;
    std::condition_variable work, done;
    std::deque<Job> jobs;
    bool running = false;
    bool busy = false;
    std::map<std::string, std::string> failures;

    Writer()
    {
        // A forked child has the memory but not the thread: it starts one of its own when it writes.
        pthread_atfork([] { Instance().mutex.lock(); }, [] { Instance().mutex.unlock(); },
                       [] {
                           Writer& writer = Instance();
                           writer.mutex.unlock();
                           new (&writer.work) std::condition_variable;
                           new (&writer.done) std::condition_variable;
                           writer.running = writer.busy = false;
                       });
    }

    /// With the lock held.
    void StartIfIdle()
    {
        if (!running && !jobs.empty()) {
            running = true;
            std::thread([this] { Run(); }).detach();
        }
    }

    static Writer& Instance()
    {
        [[clang::no_destroy]] static Writer writer;
        return writer;
    }

    void Run()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            work.wait(lock, [&] { return !jobs.empty(); });
            Job job = std::move(jobs.front());
            jobs.pop_front();
            busy = true;
            lock.unlock();
            std::string error;
            try {
                error = Files::Write(job.path, job.contents(), job.access).error;
            } catch (const std::exception& failure) {
                error = failure.what();
            }
            lock.lock();
            busy = false;
            if (!error.empty())
                failures[job.path] = std::move(error);
            done.notify_all();
        }
    }
};

/// Writes that were handed over end before the process does.
struct FlushAtExit {
    ~FlushAtExit() { FileWriter::Flush(); }
} flushAtExit;

} // namespace

void FileWriter::Write(std::string path, std::function<std::string()> contents, FileAccess access)
{
    Writer& writer = Writer::Instance();
    {
        const std::lock_guard lock(writer.mutex);
        std::erase_if(writer.jobs, [&](const Job& job) { return job.path == path; });
        writer.jobs.push_back({std::move(path), std::move(contents), access});
        writer.StartIfIdle();
    }
    writer.work.notify_one();
}

void FileWriter::Flush()
{
    Writer& writer = Writer::Instance();
    std::unique_lock lock(writer.mutex);
    writer.StartIfIdle();
    writer.done.wait(lock, [&] { return writer.jobs.empty() && !writer.busy; });
}

std::optional<std::string> FileWriter::TakeFailure(const std::string& path)
{
    Writer& writer = Writer::Instance();
    const std::lock_guard lock(writer.mutex);
    const auto found = writer.failures.find(path);
    if (found == writer.failures.end())
        return std::nullopt;
    std::string failure = std::move(found->second);
    writer.failures.erase(found);
    return failure;
}

} // namespace engine
