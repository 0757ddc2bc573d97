/*
 * Stores which talks belong to which levels and finds an entry by a linear search, where the first
 * match wins.
 */
#include "cutscenes/dialogue/DialogueResource.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

ENGINE_TYPE_NAMED(DialogueResource, engine::Resource, "DialogueResource");

void DialogueResource::DialogueData::Describe(TypeBuilder<DialogueData>& type)
{
    ENGINE_FIELDS(type, level, dialogueType, startOrEnd);
}

void DialogueResource::Describe(TypeBuilder<DialogueResource>& type)
{
    ENGINE_FIELDS(type, dialogueData);
}

const DialogueResource::DialogueData* DialogueResource::GetDialogueData(StartOrEnd start) const
{
    const auto found = std::ranges::find(dialogueData, start, &DialogueData::startOrEnd);
    // The pointer leads into `dialogueData`, so it must not be kept across a change of that list.
    return found != dialogueData.end() ? &*found : nullptr;
}

DialogueType DialogueResource::GetDialogueType(int level, StartOrEnd start) const
{
    // Level and end must both match, so a level with only a `Start` entry gives `Null` for `End`.
    const auto found = std::ranges::find_if(
        dialogueData, [&](const DialogueData& data) { return data.level == level && data.startOrEnd == start; });
    return found != dialogueData.end() ? found->dialogueType : DialogueType::Null;
}
