#pragma once

#include "support/EngineTest.h"
#include "support/Probe.h"

/// A test that follows the notes of `Probe`s.
class ProbeTest : public EngineTest {
protected:
    ProbeTest() { Notes(); }

    static std::string Notes() { return Probe::TakeNotes(); }

    /// The notes of the next frames.
    static std::string NotesOfFrames(int count = 1)
    {
        Notes();
        RunFrames(count);
        return Notes();
    }

    /// A probe that has started, with the notes so far forgotten.
    static engine::Ref<Probe> Started(std::string name, engine::Ref<engine::SceneObject> parent = {})
    {
        const auto probe = engine::SceneObject::Create(std::move(name), parent)->AddComponent<Probe>();
        NotesOfFrames();
        return probe;
    }
};
