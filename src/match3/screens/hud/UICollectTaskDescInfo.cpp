/*
 * Fills in one goal's icon and count, then animates the goal into its HUD slot. SetData stores the
 * id by which JumpRoutine later finds that slot, so it has to run before PlayJumpAnimation. The
 * routine moves the object under the slot, plays its clips, flies it over and destroys it.
 */
#include "match3/screens/hud/UICollectTaskDescInfo.h"

#include "content/ResourceManager.h"
#include "content/localization/styles/LocalizedTextStyleComponent.h"
#include "content/localization/styles/TextStyleBase.h"
#include "core/NumberTexts.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/screens/hud/UICollectTaskInfo.h"
#include "match3/session/AnimationAssistant.h"
#include "match3/session/rules/TaskDataBase.h"

using namespace engine;

ENGINE_TYPE(UICollectTaskDescInfo, Component);

void UICollectTaskDescInfo::Describe(TypeBuilder<UICollectTaskDescInfo>& type)
{
    ENGINE_REQUIRED(type, Icon, Counter, animationController);
    ENGINE_FIELDS(type, textStyleArr, counterStyle);
}

void UICollectTaskDescInfo::SetData(int id, int count, int hard)
{
    taskItemId = id;
    Counter->Owner()->SetActive(count != 0);
    // The difficulty is an index into `textStyleArr`, so one that is negative or past the end
    // takes the plain branch, which writes the count and the goal's name instead.
    if (counterStyle && hard >= 0 && hard < std::ssize(textStyleArr)) {
        Counter->SetText("x" + NumberTexts::Amount(count));
        counterStyle->textStyle = textStyleArr[hard];
        counterStyle->ApplyStyle();
    } else {
        Log("缺少描述！！no style for difficulty {}", hard);
        Counter->SetText(fmt::format("{} {}", count, ResourceManager::GetTaskSettings()->GetNameByID(id)));
    }
    Icon->Owner()->SetActive(true);
}

void UICollectTaskDescInfo::SetIcon(int id)
{
    Icon->SetSprite(ResourceManager::GetTaskSettings()->GetIconByID(id));
}

void UICollectTaskDescInfo::PlayJumpAnimation(int index)
{
    StartRoutine(JumpRoutine(index));
    Icon->Owner()->SetActive(true);
}

Routine UICollectTaskDescInfo::JumpRoutine(int index)
{
    const auto slot = HUDController::GetCollectPanelSlotInfo(taskItemId);
    // With no slot to land in, the object stays where it is and isn't destroyed.
    if (!slot)
        co_return;
    Owner()->SetParent(slot->Owner());
    animationController->Play(index != 0 ? APPEAR1 : APPEAR0);
    co_await While([this] { return animationController->IsPlaying(); });
    co_await Seconds(0.6);
    animationController->Play(ROLLING);
    // The flight's result is awaited as seconds, so the slot reacts only once the item has landed.
    co_await Seconds(
        Match3Engine::AnimationAssistant::main->TaskItemFlyToTopPanel(Owner(), slot->GetPos(), Vec3(0), 1.5f, 1, {}));
    // This turns on the slot's icon and counter, so the goal shows there as the flying object
    // goes.
    slot->PlayItemAppearAnimation(index);
    Destroy(Owner());
}
