/*
 * Gathers the notes of all probes in one shared string, so a test can read the order of events
 * across components.
 */
#include "support/Probe.h"

#include "engine/reflect/Describe.h"

namespace {

std::string notes;

} // namespace

ENGINE_TYPE(Probe, engine::Component);

void Probe::Describe(engine::TypeBuilder<Probe>& type)
{
    ENGINE_FIELDS(type, verbose, number, other, objects, onCreate);
    ENGINE_METHODS(type, Hit, HitLater);
}

void Probe::Note(const std::string& entry)
{
    notes += (notes.empty() ? "" : " ") + entry;
}

std::string Probe::TakeNotes()
{
    return std::exchange(notes, {});
}

void Probe::Hit(const std::string& what)
{
    Note(Name() + "." + what);
}

engine::Routine Probe::HitLater(int frames)
{
    for (int i = 0; i < frames; ++i)
        co_await engine::NextFrame();
    Hit("later");
}

void Probe::Hook(const std::string& name, bool noted)
{
    // The note comes before the event and the test's own action, so whatever those note follows
    // it, after "A.create" for a probe named A.
    if (noted)
        Hit(name);
    if (name == "create")
        onCreate.Raise();
    if (on.contains(name))
        on[name]();
}
