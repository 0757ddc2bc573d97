/*
 * Binds the quest page to one animal area's quest pack instead of the story's current day, and
 * keeps the play part hidden until an area is unlocked.
 */
#include "quests/journal/UIQuestAnimalJournal.h"

#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "quests/AnimalAreaPack.h"
#include "quests/journal/JournalController.h"
#include "ui/badges/UINotificationController.h"

ENGINE_TYPE(UIQuestAnimalJournal, UIQuestJournal);

void UIQuestAnimalJournal::Describe(TypeBuilder<UIQuestAnimalJournal>& /*type*/) {}

void UIQuestAnimalJournal::SetActive(bool active)
{
    const auto game = GameController::Instance();
    if (!game || !game->Journal() || !game->Journal()->UnlockAnyAnimalArea()) {
        if (playButtonPart)
            playButtonPart->SetActive(false);
        return;
    }
    UIQuestJournal::SetActive(active);
    // Showing the page counts as seeing this area, so its badge goes; hiding the page leaves
    // badges alone.
    if (active && animalArea && game->UINotificationController())
        game->UINotificationController()->RemoveNotifier(UINotificationNames::Names::AreasNode, animalArea->key);
}

std::shared_ptr<BaseQuestPack> UIQuestAnimalJournal::GetCurrentPack() const
{
    return animalArea ? animalArea->questPack : nullptr;
}
