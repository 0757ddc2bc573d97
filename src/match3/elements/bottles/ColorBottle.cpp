/*
 * Drives a bottle through its list of colours with a loop of callbacks. Initialize reads the cell
 * data, sets up the liquid and subscribes to its events; when the session starts, CreateTask opens
 * a collecting task whose updates raise the liquid. A full bottle drains itself, and an empty one
 * either takes the next colour and opens a new task or loses its level and runs the finale.
 * CreateTask reads TargetColor, so SetLiquidSkin must have set it first.
 */
#include "match3/elements/bottles/ColorBottle.h"

#include "content/ResourceManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/ChipType.h"
#include "match3/board/Constants.h"
#include "match3/board/Utils.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/CellKit.h"
#include "match3/elements/chips/ChipArtResources.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/records/CellData.h"
#include "match3/refill/ChipSet.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/CollectingTask.h"
#include "match3/session/rules/TargetHiddenTask.h"
#include "match3/specials/chips/FlyFishBomb.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(ColorBottle, Block);

void ColorBottle::Describe(TypeBuilder<ColorBottle>& type)
{
    ENGINE_FIELDS(type, luquidScaleCurve, _filledParamName);
    ENGINE_REQUIRED(type, luquidRenderer, luquidTopRenderer, topBottleopRenderer, topBottleopRenderer2, labelChip,
                    _animation);
}

void ColorBottle::Initialize(const CellData& cell)
{
    NoteEvent();
    color = cell.tile;
    colorEnumeration = CellKit::ParseColors(cell.bottleTargetColors);
    if (colorEnumeration.empty() || cell.bottleCapacity < 1)
        Log("[ColorBottle.Initialize] Bad field data: a bottle needs colours and a capacity");
    // SetLiquidSkin reads entry 0 with a checked index, so an empty list would throw.
    if (colorEnumeration.empty())
        colorEnumeration = {ChipType::ChipRed};

    bottleImpl = GetComponent<LiquidBottle>();
    // At least 1, because the filling callback divides by the capacity.
    SetCapacity(static_cast<float>(std::max(cell.bottleCapacity, 1)));
    SetProccesSpeed(Constants::COLOR_BOTTLE_FILLING_SPEED);
    _targetColorIndex = 0;
    Log("1004 _targetColorIndex = {}", _targetColorIndex);
    SetLiquidSkin(0);
    // OnProccesing is raised while the liquid moves, so the empty look at the start has to be set
    // by hand.
    SetFilled(0);

    bottleImpl->OnProccessingStart.Add(this, [this](auto) { pouring = true; });
    bottleImpl->OnProccessingFinish.Add(this, [this](auto) { pouring = false; });
    // 3 of 12 units gives a fraction of 0.25.
    bottleImpl->OnProccesing.Add(this, [this](auto) { SetFilled(FillingProgress() / Capacity()); });
    bottleImpl->OnFilled.Add(this, [this](auto) { OnFilled(); });
    bottleImpl->OnEmptied.Add(this, [this](auto) { OnEmptied(); });
    SessionAssistant::OnSessionStart.Add(this, &ColorBottle::CreateTask);
}

void ColorBottle::OnDestroy()
{
    Block::OnDestroy();
    if (slot)
        slot->gravity = true;
    SessionAssistant::OnSessionStart.RemoveAll(this);
    _activateTask.Dispose();
}

// A hit takes no level; the bottle loses one in OnEmptied after its last colour.
void ColorBottle::TryCrush()
{
    Log(" try crush color bottle?");
}

void ColorBottle::StartBodyAnimation()
{
    _animation->Play("ColorBottleLidOpen");
}

void ColorBottle::SetLiquidSkin(int index)
{
    TargetColor = colorEnumeration.at(index);
    const int look = std::clamp(TargetColor, 0, ColorCount - 1);
    const auto art = ResourceManager::GetResource<ColorBottleResource>(Constants::PATH_TO_COLOR_BOTTLE_BUILD_SETTINGS);
    luquidRenderer->sprite = art->GetLiquid(look);
    luquidTopRenderer->sprite = art->GetLiquidTop(look);
    topBottleopRenderer->sprite = topBottleopRenderer2->sprite = art->GetBottleTop(look);
    labelChip->sprite = art->GetLabel(look);
}

void ColorBottle::SetFilled(float fraction)
{
    luquidRenderer->OwnMaterial().SetFloat(_filledParamName, fraction);
    const Ref<SceneObject> liquid = luquidRenderer->Owner();
    const Ref<SceneObject> surface = luquidTopRenderer->Owner();
    const float height = luquidRenderer->LocalBounds().height * liquid->LocalScale().y;
    // The surface rides on the liquid's top edge, measured from the middle of the sprite: with a
    // height of 2, a fraction of 0.25 puts it 0.5 below the centre and a fraction of 1 puts it 1
    // above.
    surface->SetLocalPosition(
        Utils::SetY(surface->LocalPosition(), liquid->LocalPosition().y + height * (fraction - 0.5f)));
    surface->SetLocalScale(Vec3(luquidScaleCurve.Evaluate(fraction)));
}

void ColorBottle::CreateTask()
{
    // One start is enough: later tasks are opened from OnEmptied, when this subscription is
    // already gone.
    SessionAssistant::OnSessionStart.RemoveAll(this);
    const auto task = _activateTask.Open(TargetColor, static_cast<int>(Capacity()), Owner(), ChipType::ColorBottle);
    if (!task)
        return;
    task->OnUpdate.Add(this, [this](CollectingTask& counted) {
        // Collected is a total, so the part already aimed for is subtracted: 7 collected against a
        // target level of 4 adds 3.
        FillIn(static_cast<float>(counted.Collected()) - FillingProgressLimit());
    });
    task->OnPrepareAnimate.Add(this, [this](CollectingTask&) { StartBodyAnimation(); });
}

void ColorBottle::OnFilled()
{
    SetProccesSpeed(Constants::COLOR_BOTTLE_UNFILLING_SPEED);
    // The liquid clears its processing mark before it raises OnFilled, so this starts a new run
    // down to 0, which ends in OnEmptied.
    FillIn(-Capacity());
}

void ColorBottle::OnEmptied()
{
    _activateTask.Remove();
    // With two colours the index goes from 0 to 1 and the bottle carries on, then from 1 to 2 and
    // it falls through to the finale.
    if (++_targetColorIndex < GetColorCounts()) {
        SetProccesSpeed(Constants::COLOR_BOTTLE_FILLING_SPEED);
        SetLiquidSkin(_targetColorIndex);
        ReserveCapacity(-Capacity());
        CreateTask();
        return;
    }
    LoseLevel();
    // It runs on the board because it switches the bottle off half way.
    StartOnBoard(FinalRoutine());
}

Routine ColorBottle::FinalRoutine()
{
    // Lives in the coroutine frame, so it is held across the waits until the routine ends.
    const BusyHold untilReported(Busy::processing);
    _animation->Play("ColorBottleFullFishFly");
    co_await Seconds(0.5f);
    CreateFlyfishAndLaunch();
    co_await Seconds(0.434f);

    Owner()->SetActive(false);
    if (ElementKit::Collect(*this, {.id = ChipType::ColorBottle, .mouldName = "ColorBottleCollect"}))
        ElementKit::ShowScore(WorldPosition(), ChipSet::GetRandomSimpleChipId(), 5000);
    Destroy(Owner(), 1);
}

void ColorBottle::CreateFlyfishAndLaunch()
{
    ElementKit::PlaySound("papercranebottleopen");
    const Ref<Chip> fish = FieldAssistant::main->AddPowerup(slot->x, slot->y, 0, BombType::Bomb_FishFly, TargetColor, 0,
                                                            0, true, true, false);
    fish->artRoot->SetActive(false);
    // The count has to be in place before the forced destruction below.
    fish->GetComponent<FlyFishBomb>()->SpawnFishCount = FlyFishBomb::BottleFishCount;
    fish->ForceDestroyChipIgnorDestroingStatus();
}

} // namespace Match3Engine
