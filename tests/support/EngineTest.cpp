/*
 * Gives each test its own data folder and virtual clock, and steps the engine's frames by hand.
 * Engine errors pile up until `TakeErrors` takes them; the destructor fails the test for those
 * left over.
 */
#include "support/EngineTest.h"

#include "engine/base/Folders.h"
#include "engine/data/Clock.h"
#include "engine/data/FileWriter.h"
#include "engine/net/Network.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"

#include <chrono>
#include <filesystem>
#include <thread>

using namespace engine;

EngineTest::EngineTest() : dataFolder(std::filesystem::temp_directory_path() / "orvandel-test-XXXXXX")
{
    // `mkdtemp` replaces the X's in place, so `dataFolder` holds the real name from here on.
    if (!mkdtemp(dataFolder.data()))
        throw Error("cannot make {}", dataFolder);
    SetDataFolder(dataFolder);
    Clock::UseVirtual(DateTime(2024, 3, 4, 12));
    Network::SetLoopbackOnly(true);
}

EngineTest::~EngineTest()
{
    Frame::Shutdown();
    // Writes still queued behind the shutdown would bring the folder back after it is removed.
    FileWriter::Flush();
    // Checked after the shutdown and the flush, so errors raised by those count too.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

void EngineTest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        Frame::Step();
}

void EngineTest::RunSeconds(double seconds)
{
    // Rounds up to whole frames. The tolerance keeps a span of exactly 60 frames from becoming 61
    // when the division lands a hair above 60.
    RunFrames(static_cast<int>(std::ceil((seconds - Time::Tolerance) / Time::FrameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double maxSeconds)
{
    // The condition is tested before each step, so one that already holds runs no frame. The limit
    // counts engine time, not real time.
    for (const double end = Time::UnscaledNow() + maxSeconds; !condition(); Frame::Step())
        if (Time::UnscaledNow() >= end)
            return false;
    return true;
}

bool EngineTest::RunInRealTimeUntil(const std::function<bool()>& condition, double seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (; !condition(); std::this_thread::sleep_for(std::chrono::milliseconds(16))) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        Frame::Step();
    }
    return true;
}

Ref<SceneObject> EngineTest::Build(std::string_view templateText, Ref<SceneObject> parent)
{
    return Instantiate(Template::Parse(templateText)->Root(), parent);
}

void EngineTest::AddAsset(const std::string& fileName, std::string contents)
{
    // The loader keeps its own copy of the contents, because it can be called after this function
    // has returned.
    Assets::BuiltIn().AddFile(fileName, [contents] { return contents; });
}

std::string EngineTest::Logged(const std::function<void()>& action)
{
    std::string lines;
    SetLogEnabled(true);
    const int listener = AddLogListener([&](LogLevel, const std::string& line) { lines += line + "\n"; });
    action();
    RemoveLogListener(listener);
    return lines;
}

void EngineTest::ExpectError(const std::string& text)
{
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(text)));
}
