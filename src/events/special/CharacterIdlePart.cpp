/*
 * Gives the listed characters an idle chapter for an event and changes it again when the event
 * ends. Both passes walk the same list through `SetIdleChapter`, and neither remembers the chapter
 * a character had before.
 */
#include "events/special/CharacterIdlePart.h"

#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "town/characters/BaseCharacter.h"
#include "town/characters/MainCharacterAI.h"

using namespace engine;

ENGINE_TYPE(CharacterIdlePart, EventPart);

void CharacterIdlesData::Describe(TypeBuilder<CharacterIdlesData>& type)
{
    ENGINE_FIELDS(type, name, idleChapter);
}

void CharacterIdlePart::Describe(TypeBuilder<CharacterIdlePart>& type)
{
    ENGINE_FIELDS(type, characterDatas);
}

void CharacterIdlePart::SetIdleChapter(const std::string& name, const std::string& idleChapter)
{
    const auto game = GameController::HasInstance() ? GameController::Instance() : Ref<GameController>();
    const Ref<BaseCharacter> character = game ? game->GetCharacterByName(name) : nullptr;
    // A character that is not found or has no AI is skipped silently, and the rest of the list
    // still gets its turn.
    if (!character || !character->CharacterAI)
        return;
    // Set before the actions are loaded, so that the call below already finds the new chapter.
    character->CharacterAI->idleChapter = idleChapter;
    character->LoadStartGameActions();
}

void CharacterIdlePart::StartIdles()
{
    for (const CharacterIdlesData& data : characterDatas)
        SetIdleChapter(data.name, data.idleChapter);
}

void CharacterIdlePart::EndEvent()
{
    for (const CharacterIdlesData& data : characterDatas)
        SetIdleChapter(data.name, "");
}
