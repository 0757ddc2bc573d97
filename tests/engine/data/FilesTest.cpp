/*
 * Checks that a file write either completes or leaves the old contents, and that the key-value
 * store gets its values back from disk. FullDisk makes writes fail, disk_calls records or
 * interrupts the steps of a write, and the store tests damage the settings file by hand between
 * Save and Reload. Reload replaces what memory holds with what the disk holds, so a value read
 * after it proves what was really saved.
 */
#include "engine/data/Files.h"

#include <csignal>
#include <filesystem>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Folders.h"
#include "engine/data/KeyValueStore.h"
#include "engine/scene/Frame.h"
#include "support/DiskCalls.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using FilesTest = EngineTest;

/// Makes every write fail after a few bytes, as on a full disk.
class FullDisk {
public:
    FullDisk()
    {
        // Going over the file size limit raises SIGXFSZ, which ends the process by default.
        // Ignored, it lets the write call return an error instead. The signal stays ignored after
        // the destructor.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        // The limit is the soft one, four bytes per file. The hard limit stays as it was, because
        // an unprivileged process that lowers it could not raise it again in the destructor.
        const rlimit tiny{4, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

TEST_F(FilesTest, WritesReadsAndDeletes)
{
    const std::string folder = DataFolder() + "/files", path = folder + "/deep/a.bin";
    const std::string bytes(100'000, '\0');
    EXPECT_EQ(Files::Read(path), std::nullopt);
    ASSERT_TRUE(Files::Write(path, bytes));
    ASSERT_TRUE(Files::Append(path, "end"));
    EXPECT_EQ(Files::Read(path), bytes + "end");
    EXPECT_EQ(Files::Read(folder), std::nullopt);
    // A plain listing leaves out the subfolder "deep"; the recursive one gives paths relative to
    // the listed folder.
    EXPECT_THAT(Files::List(folder), ElementsAre());
    EXPECT_THAT(Files::List(folder, true), ElementsAre("deep/a.bin"));
    EXPECT_FALSE(Files::Write(path + "/below-a-file", "x"));

    EXPECT_TRUE(Files::Delete(path));
    // Deleting a file that is already gone counts as success.
    EXPECT_TRUE(Files::Delete(path));
    EXPECT_FALSE(Files::Exists(path));
}

TEST_F(FilesTest, AFailedWriteKeepsTheOldContents)
{
    const std::string folder = DataFolder() + "/files", path = folder + "/save";
    ASSERT_TRUE(Files::Write(path, "old"));
    // The temporary FullDisk lives until the end of the whole statement, so the limit holds during
    // the write and is lifted before the reads below.
    const FileResult result = (FullDisk(), Files::Write(path, "new and longer"));
    EXPECT_THAT(result.error, testing::HasSubstr(path));
    EXPECT_EQ(Files::Read(path), "old");
    // The failed write must also leave no temporary file behind.
    EXPECT_THAT(Files::List(folder), ElementsAre("save"));
}

TEST_F(FilesTest, AReplacedFileReachesTheDiskBeforeItsNameAndThenItsFolder)
{
    using enum disk_calls::Call::Kind;
    // Symbolic links are resolved first, so that the expected paths match calls reported by their
    // real path. The weak form accepts that the folder does not exist yet.
    const std::string folder = std::filesystem::weakly_canonical(DataFolder() + "/files"), path = folder + "/save";
    ASSERT_TRUE(Files::Write(path, "old"));
    const auto calls = disk_calls::During([&] { EXPECT_TRUE(Files::Write(path, "new")); });
    // The order matters: a rename that reached the disk before the data could leave the name on an
    // empty or partial file, and without the folder's sync the rename itself could be lost.
    EXPECT_THAT(calls, ElementsAre(disk_calls::Call{SyncData, path + ".tmp"}, disk_calls::Call{Rename, path},
                                   disk_calls::Call{Sync, folder}));

    // So do the folders that the write makes.
    const std::string deeper = folder + "/new/deeper", fresh = deeper + "/save";
    const auto made = disk_calls::During([&] { EXPECT_TRUE(Files::Write(fresh, "first")); });
    // A new folder is an entry in its parent, so the parents of both new folders are synced, the
    // deeper one first. The folder "deeper" follows last, once the rename has put the file's name
    // into it.
    EXPECT_THAT(made, ElementsAre(disk_calls::Call{Sync, folder + "/new"}, disk_calls::Call{Sync, folder},
                                  disk_calls::Call{SyncData, fresh + ".tmp"}, disk_calls::Call{Rename, fresh},
                                  disk_calls::Call{Sync, deeper}));
}

TEST_F(FilesTest, AProcessKilledAtAnyStepOfAWriteLeavesTheOldOrTheNewContents)
{
    const std::string folder = DataFolder() + "/files", path = folder + "/save";
    // The steps are the three calls of a replacing write: syncing the data, renaming, syncing the
    // folder.
    for (int step = 1; step <= 3; ++step) {
        ASSERT_TRUE(Files::Write(path, "old"));
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) {
            disk_calls::KillBefore(step);
            Files::Write(path, "new and longer");
            // Reached when the kill did not happen; the normal exit then fails the WIFSIGNALED
            // check. _exit keeps the child from running the parent's exit handlers.
            _exit(0);
        }
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "step " << step;
        // Killed before step 1 or 2, the rename has not happened and the old file stands. Killed
        // before step 3, the new name is already in place.
        EXPECT_EQ(Files::Read(path), step <= 2 ? "old" : "new and longer") << "step " << step;
        // What the killed write left behind is no obstacle to the next one.
        ASSERT_TRUE(Files::Write(path, "next"));
        EXPECT_EQ(Files::Read(path), "next");
        EXPECT_THAT(Files::List(folder), ElementsAre("save"));
    }
}

TEST_F(FilesTest, RefusesNamesThatLeaveTheFolder)
{
    EXPECT_TRUE(Files::IsPlainName("st001.xml"));
    for (const char* name : {"", ".", "..", "a/b", "a\\b"})
        EXPECT_FALSE(Files::IsPlainName(name)) << name;
}

TEST_F(FilesTest, TheStoreKeepsSavedValuesPrivately)
{
    KeyValueStore::SetInt(" odd key\n", -3);
    KeyValueStore::SetFloat("speed", 0.1f);
    KeyValueStore::SetString("moves", "a b\n+%中");
    KeyValueStore::SetString("empty", "");
    KeyValueStore::SetInt("deleted", 1);
    KeyValueStore::DeleteKey("deleted");
    // A failed save must not mark the values as saved, or the next Save could skip them.
    EXPECT_FALSE((FullDisk(), KeyValueStore::Save()));
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::SetInt("unsaved", 1);

    const std::string path = DataFolder() + "/settings.txt";
    // Lines that cannot be read must not cost the values before them.
    Files::Append(path, "int damaged x\n\xFF");
    KeyValueStore::Reload();
    EXPECT_EQ(KeyValueStore::GetInt(" odd key\n"), -3);
    EXPECT_EQ(KeyValueStore::GetFloat("speed"), 0.1f);
    EXPECT_EQ(KeyValueStore::GetString("moves"), "a b\n+%中");
    EXPECT_EQ(KeyValueStore::GetString("empty", "fallback"), "");
    // "moves" holds a text, so asking for it as an int gives the fallback.
    EXPECT_EQ(KeyValueStore::GetInt("moves", 7), 7);
    for (const char* key : {"deleted", "unsaved", "damaged"})
        EXPECT_FALSE(KeyValueStore::HasKey(key)) << key;
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0600));
}

TEST_F(FilesTest, TheStoreTakesWhatItsFileLostFromTheLastSave)
{
    const std::string path = DataFolder() + "/settings.txt";
    const struct {
        const char* damage;
        // Takes the saved text and returns what the file shall hold instead, or nothing if the
        // file is to be deleted. The last case keeps just the first line whole, so the loss cannot
        // be noticed from a malformed line.
        std::function<std::optional<std::string>(const std::string&)> damaged;
    } cases[] = {{"deleted", [](const std::string&) { return std::optional<std::string>(); }},
                 {"emptied", [](const std::string&) { return std::optional<std::string>(""); }},
                 {"zeroed", [](const std::string& text) { return std::optional(std::string(text.size(), '\0')); }},
                 {"cut short", [](const std::string& text) { return std::optional(text.substr(0, 16)); }},
                 {"cut inside its last value",
                  [](const std::string& text) { return std::optional(text.substr(0, text.size() - 3)); }},
                 {"cut at the end of a line",
                  [](const std::string& text) { return std::optional(text.substr(0, text.find('\n') + 1)); }}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.damage);
        KeyValueStore::DeleteAll();
        KeyValueStore::SetString("token", "a b\n+%");
        KeyValueStore::SetInt("count", 7);
        KeyValueStore::SetInt("deleted", 1);
        ASSERT_TRUE(KeyValueStore::Save());
        // The second save makes the two generations differ: a copy that lagged one save behind
        // would bring "deleted" back.
        KeyValueStore::DeleteKey("deleted");
        ASSERT_TRUE(KeyValueStore::Save());
        EXPECT_EQ(std::filesystem::status(DataFolder() + "/settings.lastgood.txt").permissions(),
                  std::filesystem::perms(0600));
        KeyValueStore::SetInt("unsaved", 1);
        if (const auto damaged = each.damaged(Files::Read(path).value()))
            Files::Write(path, *damaged).OrThrow();
        else
            Files::Delete(path).OrThrow();

        KeyValueStore::Reload();
        EXPECT_EQ(KeyValueStore::GetString("token"), "a b\n+%");
        EXPECT_EQ(KeyValueStore::GetInt("count"), 7);
        for (const char* key : {"deleted", "unsaved"})
            EXPECT_FALSE(KeyValueStore::HasKey(key)) << key;
        // The next save writes the file whole again, though nothing else changed.
        ASSERT_TRUE(KeyValueStore::Save());
        // With the copy gone, the values below can come only from the main file.
        Files::Delete(DataFolder() + "/settings.lastgood.txt").OrThrow();
        KeyValueStore::Reload();
        EXPECT_EQ(KeyValueStore::GetInt("count"), 7);
        EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0600));
    }

    // Cleared on purpose, the store stays empty, also when the game ends between writing the empty file and its copy.
    KeyValueStore::SetInt("count", 8);
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::DeleteAll();
    // The file is now as empty as in the "emptied" case above. What differs is the DeleteAll
    // before it, after which the old values must not return from the copy.
    Files::Write(path, "").OrThrow();
    KeyValueStore::Reload();
    EXPECT_FALSE(KeyValueStore::HasKey("count"));
    KeyValueStore::DeleteAll();
    ASSERT_TRUE(KeyValueStore::Save());
    KeyValueStore::Reload();
    EXPECT_FALSE(KeyValueStore::HasKey("count"));
}

TEST_F(FilesTest, TheStoreIsSavedAtShutdown)
{
    KeyValueStore::SetString("language", "EN");
    // No Save is called here, so the value reaches the disk through the shutdown alone.
    Frame::Shutdown();
    KeyValueStore::Reload();
    EXPECT_EQ(KeyValueStore::GetString("language"), "EN");
}

} // namespace
} // namespace engine
