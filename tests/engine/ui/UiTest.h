/*
 * Gives UI tests a canvas on a screen of known size, and helpers that build templates, find parts
 * by name and imitate a finger. Input helpers post an event and run frames before returning, so a
 * test can check the outcome on its next line.
 */
#pragma once

#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

/// A test on an overlay canvas whose units are the pixels of a 1080 x 1920 screen.
class UiTest : public EngineTest {
protected:
    using Vec2 = engine::Vec2;

    static constexpr Vec2 Middle{540, 960};

    UiTest()
    {
        // The size is set before the canvas is built, so that its first layout already uses it.
        engine::Screen::SetSize(1080, 1920);
        canvas = Build(R"({"Canvas": {}, "CanvasScaler": {}})");
    }

    /// Builds a template on the canvas and lets it settle.
    engine::Ref<engine::SceneObject> Show(std::string_view templateText)
    {
        const auto object = Build(templateText, canvas);
        RunFrames();
        return object;
    }

    engine::RectTransform& RectOf(std::string_view name)
    {
        return engine::RectTransform::Of(canvas->FindDescendant(name));
    }
    // The component of a part found by name anywhere below the canvas; the part has to exist, as
    // the result of the search is used directly.
    template <class T>
    engine::Ref<T> Part(std::string_view name)
    {
        return canvas->FindDescendant(name)->GetComponent<T>();
    }

    // Runs frames after each event, so a press and its release never fall into the same frame.
    static void Send(engine::InputEvent event)
    {
        engine::Input::Post(std::move(event));
        RunFrames();
    }
    static void Tap(Vec2 point)
    {
        Send(engine::PointerPressed{point});
        Send(engine::PointerReleased{point});
    }
    // Taps a place, not an object: whatever lies on top at the part's centre receives it.
    void Tap(std::string_view name) { Tap(RectOf(name).ScreenCenter()); }
    /// Presses and moves in ten frames, and keeps holding.
    static void Pull(Vec2 from, Vec2 to)
    {
        Send(engine::PointerPressed{from});
        for (int step = 1; step <= 10; ++step)
            Send(engine::PointerMoved{engine::Mix(from, to, step / 10.f)});
    }
    static void Drag(Vec2 from, Vec2 to)
    {
        Pull(from, to);
        Send(engine::PointerReleased{to});
    }

    engine::Ref<engine::SceneObject> canvas;
};

// Ignores z, so it takes two- and three-dimensional positions alike, and allows less than 0.02 per
// axis for rounding.
MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) < 0.02f && std::abs(arg.y - y) < 0.02f;
}
