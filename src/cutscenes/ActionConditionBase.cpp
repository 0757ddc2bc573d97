/*
 * Completes a condition's missing character name through the stage's owner; without a stage or
 * owner it stays empty.
 */
#include "cutscenes/ActionConditionBase.h"

#include "cutscenes/ActionStage.h"
#include "cutscenes/IActionOwner.h"

void ActionConditionBase::FillCharacterName(std::string& characterName) const
{
    if (!characterName.empty())
        return;
    if (const auto stage = Stage(); stage && stage->ActionOwner)
        stage->ActionOwner->TryRenameCharacterName(characterName);
}
