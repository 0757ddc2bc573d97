#include "engine/data/FileWriter.h"

#include <condition_variable>
#include <mutex>

#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using FileWriterTest = EngineTest;

/// Holds the writer's thread inside a write until it is opened.
class Gate {
public:
    void Pass()
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return open; });
    }
    void Open()
    {
        {
            const std::lock_guard lock(mutex);
            open = true;
        }
        changed.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
};

TEST_F(FileWriterTest, TheCallerNeverWaitsAndTheNewestWriteOfAFileWins)
{
    const std::string slow = DataFolder() + "/slow.txt", other = DataFolder() + "/other.txt";
    Gate gate;
    FileWriter::Write(slow, [&gate] {
        gate.Pass();
        return std::string("first");
    });
    // The writer is held in the first write; these wait behind it, and the second of the same file replaces the
    // one before it.
    FileWriter::Write(other, [] { return std::string("other"); });
    FileWriter::Write(slow, [] { return std::string("second"); });
    FileWriter::Write(slow, [] { return std::string("third"); });
    EXPECT_FALSE(Files::Exists(slow));
    gate.Open();
    FileWriter::Flush();
    EXPECT_EQ(Files::Read(slow), "third");
    EXPECT_EQ(Files::Read(other), "other");
}

TEST_F(FileWriterTest, AFailedWriteLeavesTheFileAndIsToldOnce)
{
    const std::string path = DataFolder() + "/kept.txt";
    ASSERT_TRUE(Files::Write(path, "kept"));
    FileWriter::Write(path, []() -> std::string { throw Error("no contents"); });
    FileWriter::Write(DataFolder() + "/kept.txt/inside", [] { return std::string("x"); });
    FileWriter::Flush();
    EXPECT_EQ(Files::Read(path), "kept");
    EXPECT_EQ(FileWriter::TakeFailure(path), "no contents");
    EXPECT_EQ(FileWriter::TakeFailure(path), std::nullopt);
    EXPECT_TRUE(FileWriter::TakeFailure(DataFolder() + "/kept.txt/inside").has_value());
}

} // namespace
} // namespace engine
