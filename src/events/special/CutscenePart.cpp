/*
 * Plays an event's cutscene through the shared action runner and keeps track of whether it was
 * seen. PlayCutScene is the way in for both kinds: the start part calls it from StartEvent, the
 * end part from EndEvent, and UpdateEvent calls it again after a wait for the town. OnComplete,
 * hooked to the end of the queue, marks the cutscene as seen and brings the bank back. The two
 * kinds save the seen mark in separate fields, so one event can have both.
 */
#include "events/special/CutscenePart.h"

#include "cutscenes/ActionManager.h"
#include "cutscenes/QuestObject.h"
#include "engine/reflect/Describe.h"
#include "events/special/SpecialEventItem.h"
#include "quests/Quest.h"
#include "shop/bank/UIBankShopPopup.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(CutscenePart, EventPart);
ENGINE_TYPE(StartCutscenePart, CutscenePart);
ENGINE_TYPE(EndCutscenePart, CutscenePart);

void CutscenePart::Describe(TypeBuilder<CutscenePart>& type)
{
    ENGINE_FIELDS(type, cutScene);
}

void StartCutscenePart::Describe(TypeBuilder<StartCutscenePart>& /*type*/) {}

void EndCutscenePart::Describe(TypeBuilder<EndCutscenePart>& /*type*/) {}

void CutscenePart::UpdateEvent()
{
    EventPart::UpdateEvent();
    // The flag is cleared before the new attempt; PlayCutScene sets it again if the town is still
    // not shown.
    if (std::exchange(m_WaitingForTown, false))
        PlayCutScene();
}

void CutscenePart::PlayCutScene()
{
    if (!EventItem() || !EventItem()->IsStarted() || m_Viewed)
        return;
    if (!cutScene) {
        LogWarning("Cutscene is null");
        return;
    }
    // A dialogue without its window would hold the runner, and with it every save, for good.
    m_WaitingForTown = !TownIsShown();
    if (m_WaitingForTown)
        return;
    const Ref<UIMainController> windows = UIMainController::Instance();
    if (const auto tutorial = windows->GetWindow(UIConstants::WINDOW_GAME_FUE))
        tutorial->CloseWindow();
    const auto bank = windows->GetWindow(UIBankShopPopup::NameId);
    // A bank window that exists but is completely closed does not count, so it is not opened
    // afterwards.
    m_ShowBankAtFinish = bank && !bank->IsWindowCompletelyClosed();
    if (m_ShowBankAtFinish)
        bank->CloseWindow();
    ActionManager::ReadFromScriptableObject(cutScene, std::make_shared<Quest>(), false);
    ActionManager::Start();
    ActionManager::OnQueueFinished.Add(this, &CutscenePart::OnComplete);
}

void CutscenePart::OnComplete()
{
    // The runner is shared, so a handler left in place would run again at the end of unrelated
    // queues.
    ActionManager::OnQueueFinished.Remove(this, &CutscenePart::OnComplete);
    // Marked only at the end: a save made while the cutscene plays still holds it as unseen.
    m_Viewed = true;
    if (m_ShowBankAtFinish)
        if (const auto bank = UIMainController::Instance()->GetWindow(UIBankShopPopup::NameId))
            bank->OpenWindowInQueue();
}

void StartCutscenePart::StartEvent()
{
    CutscenePart::StartEvent();
    if (EventItem() && !EventItem()->IsEventEnd())
        PlayCutScene();
}

void StartCutscenePart::OnComplete()
{
    // Must come before the base call, which would otherwise queue the bank as well.
    m_ShowBankAtFinish = false;
    if (EventItem())
        EventItem()->ShowPopup();
    CutscenePart::OnComplete();
}

void StartCutscenePart::Save(SEvent& sEvent) const
{
    CutscenePart::Save(sEvent);
    sEvent.viewedStartCutscene = Viewed();
    sEvent.startCutsceneWaiting = m_WaitingForTown;
}

void StartCutscenePart::Load(const SEvent& sEvent)
{
    CutscenePart::Load(sEvent);
    SetViewed(sEvent.viewedStartCutscene);
    m_WaitingForTown = sEvent.startCutsceneWaiting && !Viewed();
}

void EndCutscenePart::EndEvent()
{
    CutscenePart::EndEvent();
    PlayCutScene();
}

void EndCutscenePart::Save(SEvent& sEvent) const
{
    CutscenePart::Save(sEvent);
    sEvent.viewedFinishCutscene = m_Viewed;
}

void EndCutscenePart::Load(const SEvent& sEvent)
{
    CutscenePart::Load(sEvent);
    m_Viewed = sEvent.viewedFinishCutscene;
}
