/*
 * Sets up the counters that exist from the start and adds the rule for animal areas; storing,
 * summing and showing are left to the base class.
 */
#include "ui/badges/UINotificationController.h"

#include "game/GameController.h"
#include "quests/journal/JournalAnimalArea.h"
#include "quests/journal/JournalController.h"

UINotificationController::UINotificationController()
{
    for (const Names name : {Names::MainJournal, Names::DailyQuestIcon, Names::NPCIcon, Names::WatchAdIcon})
        Register(name);
}

void UINotificationController::Init()
{
    engine::Log("Init UINotificationController");
}

void UINotificationController::AddNotifier(Names name, int value, const std::string& specialID)
{
    if (name == Names::AreasNode) {
        const std::shared_ptr<JournalAnimalArea> area = GameController::Instance()->Journal()->GetAnimalArea(specialID);
        // The amount is dropped, not kept until the area is unlocked.
        if (!area || !area->Unlocked)
            return;
    }
    UINotificationBaseController::AddNotifier(name, value, specialID);
}

void UINotificationController::AddNPCIconNodeNotificationList(int npcID)
{
    // The number as text is the special ID, so character 12 is reached with `NPCIconNode` and
    // "12".
    Register(Names::NPCIconNode, std::make_shared<Notifier>(Notifier{.name = Names::NPCIcon}), std::to_string(npcID));
}
