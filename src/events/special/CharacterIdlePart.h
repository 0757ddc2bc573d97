#pragma once

#include "events/special/EventPart.h"

/// A town character and the idle set that it follows while the event runs.
struct CharacterIdlesData {
    static void Describe(engine::TypeBuilder<CharacterIdlesData>& type);

    std::string name;
    /// Takes the place of the chapter and day in the names of the character's idle sets.
    std::string idleChapter;
};

/// Switches town characters to the event's idle sets while it runs, and back when it ends.
class CharacterIdlePart : public EventPart {
public:
    static void Describe(engine::TypeBuilder<CharacterIdlePart>& type);

    void OnInit() override { StartIdles(); }
    void StartEvent() override { StartIdles(); }
    void EndEvent() override;

    std::vector<CharacterIdlesData> characterDatas;

private:
    void StartIdles();
    /// A name that no character of the town has is passed over.
    static void SetIdleChapter(const std::string& name, const std::string& idleChapter);
};
