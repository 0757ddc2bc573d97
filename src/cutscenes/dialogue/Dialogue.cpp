/*
 * Registers a fixed talk with the engine's reflection, as a list of stages with their pictures,
 * names and text keys.
 */
#include "cutscenes/dialogue/Dialogue.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE_NAMED(Dialogue, engine::Resource, "Dialogue");

void DialogueStage::Describe(TypeBuilder<DialogueStage>& type)
{
    ENGINE_FIELDS(type, leftSprite, rightSprite, characterName, characterNameKey, dialogueTextKey);
}

void Dialogue::Describe(TypeBuilder<Dialogue>& type)
{
    ENGINE_FIELDS(type, stages);
}
