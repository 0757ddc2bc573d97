// Measures what the engine itself costs per frame, apart from any game code.

#include <chrono>

#include "engine/scene/Component.h"
#include "engine/scene/Frame.h"
#include "engine/tween/Tweens.h"
#include "gametool/Subcommand.h"

namespace gametool {
namespace {

using namespace engine;

constexpr int Objects = 2000;
constexpr int Updaters = 200;
constexpr int Routines = 100;
constexpr int MovingTweens = 100;
constexpr int Frames = 2000;

struct Idler : Component {};

struct Walker : Component {
    void Update() override { Walk(); }
    void Walk() { Owner()->SetLocalPosition(Owner()->LocalPosition() + Vec3(0.01f, 0, 0)); }

    Routine KeepWalking()
    {
        for (;; Walk())
            co_await NextFrame();
    }
};

/// The median, which other work on the machine disturbs least.
std::string MillisecondsPerFrame()
{
    std::vector<double> times;
    for (int i = 0; i < Frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        Frame::Step();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return fmt::format("{:.4f}", times[Frames / 2]);
}

void Measure(Arguments&, Figures& figures)
{
    figures.Set("empty_ms", MillisecondsPerFrame());

    std::vector<Ref<SceneObject>> objects;
    for (int i = 0; i < Objects; ++i)
        objects.push_back(SceneObject::Create()->AddComponent<Idler>()->Owner());
    figures.Set("idle_ms", MillisecondsPerFrame());

    for (int i = 0; i < Updaters; ++i)
        if (const Ref<Walker> walker = objects[i]->AddComponent<Walker>(); i < Routines)
            walker->StartRoutine(walker->KeepWalking());
    for (int i = 0; i < MovingTweens; ++i)
        Tweens::Move(objects[Updaters + i], {100, 0, 0}, Frames);
    figures.Set("busy_ms", MillisecondsPerFrame());
}

const Registered<Subcommand> subcommand{
    {"frame-cost", "", "Times a frame of 2,000 objects: idle, then with 200 updates, 100 routines and 100 tweens.",
     Measure}};

} // namespace
} // namespace gametool
