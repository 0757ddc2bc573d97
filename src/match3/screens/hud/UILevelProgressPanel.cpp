/*
 * Shows the moves or the time left and keeps one goal slot per id in `_slots`. AddSlot fills that
 * map on demand, GetSlot looks it up, and ResetAll empties it. SetMovesCount also plays the clip
 * for the last moves and, under some conditions, notifies DodController.
 */
#include "match3/screens/hud/UILevelProgressPanel.h"

#include "content/ResourceManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/settings/GeneralSettings.h"
#include "match3/refill/DodController.h"
#include "match3/screens/hud/UICollectTaskInfo.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "player/BoosterType.h"

using namespace engine;
using namespace Match3Engine;

namespace {

constexpr int AlertMoves = 5;
/// With so few moves left, a spoon that would win is pointed out.
constexpr int SpoonHintMoves = 2;

bool HasSpoon()
{
    // Without a game controller the answer is false, so no hint is asked for.
    const auto game = GameController::Instance();
    return game && !game->IsBoosterLocked(BoosterType::WoodenSpoon);
}

} // namespace

ENGINE_TYPE(UILevelProgressPanel, Component);

void UILevelProgressPanel::Describe(TypeBuilder<UILevelProgressPanel>& type)
{
    ENGINE_REQUIRED(type, stepAni, MovesCountLabel, TimeLeftLabel, scoreNumLabel, CollectSlotsContainer,
                    CollectSlotTemplate, BotButton);
}

void UILevelProgressPanel::OnStart()
{
    const bool bot = ResourceManager::GetGeneralSettings()->EnableBotUI();
    BotButton->SetActive(bot);
    if (bot)
        Log(" Bot enabled ");
}

void UILevelProgressPanel::SetMovesCount(int count)
{
    const bool loopTest = ResourceManager::GetGeneralSettings()->EnableLevelLoopTest();
    // The loop test notifies for any count while play is on, so the last branch leaves it out and
    // the controller isn't told twice.
    if (loopTest && SessionAssistant::IsPlaying())
        DodController::Instance()->OnMovesUpdate();
    MovesCountLabel->SetNumber(count);
    if (count < 1 || count > AlertMoves)
        return;
    // The pulse is skipped only for a complete level; with no logic set it still plays.
    if (!SessionAssistant::logic || !SessionAssistant::logic->IsComplete())
        stepAni->Play("MovesCount");
    if (count <= SpoonHintMoves && HasSpoon() && !loopTest && SessionAssistant::IsPlaying())
        DodController::Instance()->OnMovesUpdate();
}

void UILevelProgressPanel::PlayMovesHittedAni()
{
    // Stopping first lets hits in quick succession each start the clip afresh.
    stepAni->Stop();
    stepAni->Play("MovesHitted");
}

void UILevelProgressPanel::StopMovesAnimator()
{
    Log("{}StopMovesAnimator", Type().Name());
    stepAni->Play("MovesStop");
}

std::string UILevelProgressPanel::ToTimerFormat(float t)
{
    // Parts of a second are dropped: 75.9 becomes 75 and reads 01:15.
    const int seconds = FloorToInt(t);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void UILevelProgressPanel::SetTimeLeft(float time)
{
    // Without the clamp, -0.5 would floor to -1 and print a minus sign among the seconds.
    TimeLeftLabel->SetText(ToTimerFormat(std::max(time, 0.f)));
}

void UILevelProgressPanel::SetTimeLimitMode(bool enabled)
{
    // Each label's parent is switched, so whatever shares that parent comes and goes with the
    // label.
    MovesCountLabel->Owner()->Parent()->SetActive(!enabled);
    TimeLeftLabel->Owner()->Parent()->SetActive(enabled);
}

Ref<UICollectTaskInfo> UILevelProgressPanel::AddSlot(int chipId)
{
    // Indexing makes the map entry at once, so `_slots.size()` below already counts the new slot:
    // a fifth goal scales the container to 4 / 5 = 0.8.
    Ref<UICollectTaskInfo>& slot = _slots[chipId];
    if (!slot) {
        slot = Instantiate(CollectSlotTemplate, CollectSlotsContainer)->GetComponent<UICollectTaskInfo>();
        slot->SetIcon(chipId);
        // The card has room for four goals; more of them shrink to fit.
        constexpr float Room = 4;
        CollectSlotsContainer->SetLocalScale(Vec3(std::min(1.f, Room / static_cast<float>(_slots.size()))));
    }
    return slot;
}

Ref<UICollectTaskInfo> UILevelProgressPanel::GetSlot(int id) const
{
    // Indexing here would add an empty entry for an unknown id, which HideCollectSlots and
    // ResetAll would then dereference.
    const auto found = _slots.find(id);
    return found == _slots.end() ? nullptr : found->second;
}

Ref<Text> UILevelProgressPanel::GetSlot(int id, bool) const
{
    return id == ChipType::Cap ? MovesCountLabel : nullptr;
}

void UILevelProgressPanel::ResetSlot(int chipId)
{
    if (const auto slot = GetSlot(chipId))
        slot->HideCheckMark();
}

void UILevelProgressPanel::ResetAll()
{
    // Hidden at once, they leave their room to the slots that this frame adds.
    HideCollectSlots();
    // The map is emptied before the objects go, so a later AddSlot builds new slots and works out
    // the scale from the new count.
    for (const auto& [id, slot] : std::exchange(_slots, {}))
        Destroy(slot->Owner());
    StopMovesAnimator();
}

void UILevelProgressPanel::HideCollectSlots()
{
    for (const auto& [id, slot] : _slots)
        slot->Owner()->SetActive(false);
}

void UILevelProgressPanel::Show()
{
    Owner()->SetActive(true);
}

void UILevelProgressPanel::Hide()
{
    Owner()->SetActive(false);
}
