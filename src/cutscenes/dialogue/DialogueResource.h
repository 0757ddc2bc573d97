#pragma once

#include "core/Basics.h"

ENGINE_ENUM(DialogueType, OnePerson = 1, TwoPerson, Null);
ENGINE_ENUM(StartOrEnd, Start, End);

/// Which levels open or close with a talk, and with how many speakers.
class DialogueResource : public engine::Resource {
public:
    struct DialogueData {
        static void Describe(TypeBuilder<DialogueData>& type);

        int level = 0;
        DialogueType dialogueType = DialogueType::Null;
        StartOrEnd startOrEnd = StartOrEnd::Start;
    };

    static void Describe(TypeBuilder<DialogueResource>& type);

    /// The first entry of that end of a level, or none.
    const DialogueData* GetDialogueData(StartOrEnd start) const;
    /// `Null` when the level has no entry for that end.
    DialogueType GetDialogueType(int level, StartOrEnd start) const;

    std::vector<DialogueData> dialogueData;
};
