/*
 * Records which handlers run, and in what order, when an event changes or its listeners go away,
 * even in the middle of a raise.
 */
#include "engine/base/Event.h"

#include "support/ProbeTest.h"

namespace engine {
namespace {

class EventTest : public ProbeTest {
protected:
    std::string Raise()
    {
        // Reading the notes also clears them, so this drops whatever was noted before the raise.
        Notes();
        event.Raise("x");
        return Notes();
    }

    Event<const std::string&> event;
    Probe* const a = Started("a").Get();
    Probe* const b = Started("b").Get();
};

TEST_F(EventTest, KeepsOrderAndDuplicatesAndRemovesTheLatest)
{
    for (Probe* probe : {a, b, a})
        event.Add(probe, &Probe::Hit);
    EXPECT_EQ(Raise(), "a.x b.x a.x");
    // Removing a handler that was never added changes nothing.
    event.Remove(a, &Probe::HitLater);
    event.Remove(a, &Probe::Hit);
    EXPECT_EQ(Raise(), "a.x b.x");
}

TEST_F(EventTest, ChangesDuringARaiseCountFromTheNextOne)
{
    // The handler clears the event that holds it and then uses its captured string. The text is
    // too long for the usual in-place storage, so it would be lost if the raise did not keep the
    // handler alive.
    event.Add([this, kept = std::string(40, 'k')](const std::string&) {
        event.Clear();
        event.Add(b, &Probe::Hit);
        Probe::Note(kept.substr(0, 1));
    });
    event.Add(a, &Probe::Hit);
    EXPECT_EQ(Raise(), "k a.x");
    EXPECT_EQ(Raise(), "b.x");
}

TEST_F(EventTest, SkipsOwnersThatHaveGoneEvenDuringTheRaise)
{
    // An owner need not be a component: one held by a shared pointer is watched as well.
    struct Listener : std::enable_shared_from_this<Listener> {};
    auto listener = std::make_shared<Listener>();
    event.Add([&](const std::string&) {
        DestroyImmediately(Ref(a));
        listener.reset();
    });
    event.Add(a, &Probe::Hit);
    event.Add(listener.get(), [](const std::string&) { Probe::Note("listener"); });
    event.Add(b, &Probe::Hit);
    EXPECT_EQ(Raise(), "a.disable a.destroy b.x");
}

} // namespace
} // namespace engine
