#pragma once

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// A test that runs frames. It has a fresh data folder, a virtual clock that starts at noon on Monday 4 March 2024 and
/// no network beyond loopback. It fails on any engine error that it hasn't taken.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    static void RunFrames(int count = 1);
    /// Real seconds, whatever the time scale.
    static void RunSeconds(double seconds);
    /// False when the condition still fails after that long.
    static bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 30);
    /// Steps frames at the pace of a real window, until `condition` holds or that many real seconds have passed: for
    /// waits on a thread of the network, which a loaded machine can hold back for many frames.
    static bool RunInRealTimeUntil(const std::function<bool()>& condition, double seconds);

    /// A new object with one component.
    template <class T>
    static engine::Ref<T> Make(std::string name = "Object")
    {
        return engine::SceneObject::Create(std::move(name))->AddComponent<T>();
    }
    /// An instance of a template given as text.
    static engine::Ref<engine::SceneObject> Build(std::string_view templateText,
                                                  engine::Ref<engine::SceneObject> parent = {});
    /// Makes a file loadable as a built-in asset.
    static void AddAsset(const std::string& fileName, std::string contents);

    /// The log lines that the action writes, each ended by a line break; the log is on from then on.
    static std::string Logged(const std::function<void()>& action);
    /// Expects an engine error containing that text, and takes all reported so far.
    static void ExpectError(const std::string& text);

private:
    std::string dataFolder;
};
