/*
 * Checks two helpers through the calls they make: a pool that stores and hands back objects, and
 * an event manager that passes board events to its listeners. Pooled objects write into a journal
 * kept by their maker, so one string shows both which object was called and in what order.
 * Listeners count what they hear, and one of them leaves while it is being called.
 */
#include "match3/board/support/EventManager.h"
#include "match3/board/support/Pool.h"
#include "support/EngineTest.h"

using namespace Match3Engine;
using namespace Match3Engine::Core::ObjectPool;

namespace {

/// Notes what the pool tells it, in one journal for all.
struct Pooled : engine::Component, IPoolObject {
    std::shared_ptr<Memento::IMemento> GetState() override { return {}; }
    void SetState(const Memento::IMemento&) override { *journal += "state" + std::to_string(number) + " "; }
    void OnPoolEnter() override { *journal += "enter" + std::to_string(number) + " "; }
    void OnPoolExit() override { *journal += "exit" + std::to_string(number) + " "; }
    void Destroy() override { *journal += "destroy" + std::to_string(number) + " "; }

    std::string* journal = nullptr;
    int number = 0;
};

struct Maker : ICreator {
    Ref<IPoolObject> Create() override
    {
        // Objects are numbered from 1 in the order they are made and share the maker's journal, so
        // the maker has to outlive them.
        const Ref<Pooled> made = engine::SceneObject::Create("Pooled")->AddComponent<Pooled>();
        made->journal = &journal;
        made->number = ++count;
        return made;
    }

    std::string journal;
    int count = 0;
};

struct Grass : IGrassEventHandler {
    void OnChipDestroy(Ref<Slot>) override
    {
        ++heard;
        // Leaving in the middle of a notification changes the list that the manager is walking
        // through.
        if (leaveOnCall)
            EventManager::RemoveHandler(this);
    }

    int heard = 0;
    bool leaveOnCall = false;
};

struct Chips : IChipEventHandler {
    void OnCreated(Ref<Chip>) override {}
    void OnDestroyed(Ref<Chip>) override {}
};

using SupportTest = EngineTest;

TEST_F(SupportTest, APoolHandsBackItsOldestAndMakesOnlyWhenEmpty)
{
    const auto maker = std::make_shared<Maker>();
    Pool pool(maker);
    const Memento::DummyMemento state;
    const Ref<IPoolObject> first = pool.Pop(state);
    const Ref<IPoolObject> second = pool.Pop(state);
    // Both pops found the pool empty, so two objects were made and given their state.
    EXPECT_EQ(std::exchange(maker->journal, ""), "state1 state2 ") << "a new object hears of no exit";
    pool.Push(first);
    pool.Push(second);
    // First in, first out: object 1 was pushed first and comes back first. On its way out an
    // object gets its state before it hears of the exit.
    EXPECT_EQ(pool.Pop(state), first);
    EXPECT_EQ(pool.Pop<Pooled>(state), second);
    EXPECT_EQ(std::exchange(maker->journal, ""), "enter1 enter2 state1 exit1 state2 exit2 ");
    pool.Push(first);
    pool.Push(second);
    pool.Clear();
    // Clearing goes from the newest to the oldest, the reverse of handing out.
    EXPECT_EQ(maker->journal, "enter1 enter2 destroy2 destroy1 ");
}

TEST_F(SupportTest, TheEventManagerReachesTheListenersOfOneKindInOrder)
{
    Grass leaving, staying, late;
    Chips chips;
    leaving.leaveOnCall = true;
    for (Core::EventSystem::IEventHandler* handler :
         std::initializer_list<Core::EventSystem::IEventHandler*>{&chips, &leaving, &staying, &late})
        EventManager::AddHandler(handler);
    // Adding the same listener twice is an error.
    EXPECT_ANY_THROW(EventManager::AddHandler(&late));

    EventManager::NotifyChipDestroy(nullptr);
    // Once the first Grass listener has left, the second moves into its place while the walk goes
    // on to the next place, where the third now stands. The counts are therefore 1, 0, 1, and the
    // next notification reaches both that remain.
    EXPECT_EQ(std::tuple(leaving.heard, staying.heard, late.heard), std::tuple(1, 0, 1))
        << "the one that moves into the place of a leaving listener is skipped";
    EventManager::NotifyChipDestroy(nullptr);
    EXPECT_EQ(std::tuple(leaving.heard, staying.heard, late.heard), std::tuple(1, 1, 2));
    // The listeners are locals, so they must be taken off before they go out of scope; the one
    // that left has already removed itself.
    for (Core::EventSystem::IEventHandler* handler :
         std::initializer_list<Core::EventSystem::IEventHandler*>{&chips, &staying, &late})
        EventManager::RemoveHandler(handler);
}

} // namespace
