/*
 * Runs a bomb that counts down with the moves and ends either quietly or by losing the level. The
 * setup methods give it a colour and a number, `RecountCoundDownMoves` lowers that number and
 * switches between the calm and the alarmed look, and `DestroyChipFunction` chooses the ending.
 * For the first bomb to reach zero, `LargeBlast` closes the session, sets off the other bombs and
 * leads to the retry window. Every ending goes through `CollectAs`, where `isDestroying` ensures
 * that the bomb is collected once.
 */
#include "match3/blockers/countdown/CountdownBomb.h"
#include "match3/level/LevelLoadController.h"

#include "analytics/Match3AnalyiticsController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/text/WorldText.h"
#include "game/GameController.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/CellKit.h"
#include "match3/elements/layers/HoneyAbility.h"
#include "match3/input/ControlAssistant.h"
#include "match3/level/FieldAssistant.h"
#include "match3/screens/endings/UITryLevelAgainWindow.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace Match3Engine {

namespace {

constexpr int LongestCountdown = 99;
constexpr int AlarmMoves = 2;
const Color CalmColor{0.3f, 0.1f, 0.06f, 1};
const Color AlarmColor{0.9f, 0.1f, 0.1f, 1};

/// Enough to get through whatever covers a bomb.
constexpr int BlastHits = 6;
constexpr float BlastSecondsPerCell = 0.016f;
/// For the analytics.
constexpr int BombExitCode = 4;

void SetOffBombIn(Ref<Slot> cell)
{
    for (int hit = 0; hit < BlastHits; ++hit) {
        SessionAssistant::CountEvent();
        // The chip is fetched again for each hit, because an earlier hit may have removed it or
        // put another in its place.
        const Ref<Chip> chip = cell ? cell->GetChip() : nullptr;
        if (chip && chip->chipType.find("CountdownBomb") != std::string::npos) {
            Log(" 是  CountdownBomb 所在格子");
            cell->ProcessExplode();
        }
    }
}

/// Sets off every other bomb, from the centre outward.
Routine SpreadBlast(Vec3 centre)
{
    const auto distanceOf = [centre](Ref<Slot> cell) { return glm::length(Vec2(cell->WorldPosition() - centre)); };
    // This is a copy, as sorting must not change the order of the field's own list.
    std::vector<Ref<Slot>> cells = FieldAssistant::main->allSlots;
    std::ranges::stable_sort(cells, {}, distanceOf);
    int lastDistance = 0;
    for (const Ref<Slot>& cell : cells) {
        SetOffBombIn(cell);
        // The wave pauses when it passes a whole unit of distance: for cells at 0, 1, 1.4 and 2 it
        // waits after the second and the fourth.
        if (lastDistance < static_cast<int>(distanceOf(cell))) {
            ++lastDistance;
            co_await Seconds(BlastSecondsPerCell);
        }
    }
}

} // namespace

ENGINE_TYPE(CountdownBomb, ChipElement);

void CountdownBomb::Describe(TypeBuilder<CountdownBomb>& type)
{
    ENGINE_FIELDS(type, countDownBombChipType, CountDownMoves);
    ENGINE_REQUIRED(type, SrFrameCircle, sprites, spritesFrameCircle, countAnimation, _movesText, _idleParticles,
                    _idleParticlesLoop, _destroyParticles);
    ENGINE_METHODS(type, DestroyChipFunction);
}

void CountdownBomb::OnCreate()
{
    ChipElement::OnCreate();
    chip->bonus = Chip::BonusType::TashWColor;
    _idleParticlesLoop->Stop();
    CountDownMoves = std::clamp(CountDownMoves, 1, LongestCountdown);
}

void CountdownBomb::SetupCountdownBomb(int colorid)
{
    // The chip and this element each keep the colour, so both are set together.
    chip->id = cId = colorid;
    Sr->sprite = ElementKit::ArtAt(sprites, colorid);
    SrFrameCircle->sprite = ElementKit::ArtAt(spritesFrameCircle, colorid);
    SetupDefaultCountdownMoves(0);
}

void CountdownBomb::SetupDefaultCountdownMoves(int count)
{
    if (!SessionAssistant::logic)
        return;
    // Only the level's default is clamped to 1 to 99; `count` comes on top, so a default of 10 and
    // a count of 3 give 13.
    CountDownMoves = count + std::clamp(SessionAssistant::logic->CountdownBombDefaultMoves, 1, LongestCountdown);
    _movesText->SetNumber(CountDownMoves);
}

void CountdownBomb::AddExtraMoves(int moves)
{
    if (!SessionAssistant::logic)
        return;
    CountDownMoves += moves;
    _movesText->SetNumber(CountDownMoves);
    _movesText->color = CalmColor;
    // The look turns calm whatever the new number is; the next recount judges it afresh.
    ShowCalm();
}

void CountdownBomb::RecountCoundDownMoves()
{
    // Honey on the cell stops the countdown for as long as it lies there.
    if (const Ref<Slot> cell = chip->GetSlot(); cell && cell->GetAbility<HoneyAbility>())
        return;
    _movesText->SetNumber(--CountDownMoves);
    // Going from 4 to 3 stays calm, and from 3 to 2 sets off the alarm.
    if (CountDownMoves > AlarmMoves)
        ShowCalm();
    else
        ShowAlarm();
}

void CountdownBomb::ShowCalm() const
{
    // A collected bomb lingers unseen, and must not come back into view.
    if (isDestroying)
        return;
    countAnimation->Play("TimeBomb_CountChange");
    _idleParticles->Play();
    _idleParticlesLoop->Stop();
    _idleParticlesLoop->Owner()->SetActive(false);
}

void CountdownBomb::ShowAlarm() const
{
    if (isDestroying)
        return;
    countAnimation->Play("TimeBomb_CountChangeLoop");
    _idleParticlesLoop->Owner()->SetActive(true);
    _idleParticlesLoop->Play();
    _movesText->color = AlarmColor;
}

void CountdownBomb::ShowEnd() const
{
    // During play the bomb plays its elimination clip; otherwise its art is hidden at once and a
    // small blast takes its place.
    if (SessionAssistant::IsPlaying()) {
        _idleParticles->Owner()->SetActive(false);
        _destroyParticles->Owner()->SetActive(true);
        countAnimation->Play("TimeBomb_Eliminate");
    } else {
        Log("放弃复活后的 小爆炸");
        ElementKit::ShowEffect(*this, "47TimeBomb_Blast_Small");
        chip->artRoot->SetActive(false);
    }
}

Routine CountdownBomb::DestroyChipFunction()
{
    // A bomb that is already being processed, has a negative count or can't take this event
    // ignores the call.
    if (_processing || CountDownMoves < 0 || !CellKit::TakeEvent(_eventCountBorn)) {
        // A bomb that stays must lose its mark, or creatures would wait for it to go.
        chip->destroing = isDestroying || chip->isFirstCountdownBomb;
        co_return;
    }
    // A bomb that is destroyed with moves left, or that isn't the first at zero, just shows its
    // own end.
    if (CountDownMoves == 0 && chip->isFirstCountdownBomb)
        co_await LargeBlast();
    else
        ShowEnd();
    StartRoutine(DestoryNowRoutine());
    co_await EndOfFrame();
    _processing = true;
}

bool CountdownBomb::CollectAs(int goalId)
{
    // The flag is set and tested in one step, so a second call returns false and neither collects
    // nor removes the chip again.
    if (std::exchange(isDestroying, true)) {
        Log("已经在销毁了");
        return false;
    }
    SetMatching(true);
    ElementKit::Collect(*this, {.id = goalId, .upScale = 1});
    ElementKit::PlaySound("GemsGained");
    chip->collapseToPowerup = false;
    SetMatching(false);
    chip->ParentRemove();
    return true;
}

Routine CountdownBomb::DestoryNowRoutine()
{
    // The object outlives its removal from the slot by a second.
    if (CollectAs(ChipType::CountdownBomb))
        Destroy(Owner(), 1);
    co_return;
}

Routine CountdownBomb::LargeBlast()
{
    Log("放弃复活后的 大爆炸");
    ControlAssistant::LockInput();
    SessionAssistant::main->StopThreeCoroutines();
    SessionAssistant::main->EndSession(false, false);
    const Ref<UIBaseWindow> deal = UIMainController::Instance()->GetWindow("OutOfMovesBombCountdown");
    // The blast waits until the offer is closed. If there is no such window, or it has been
    // destroyed, it follows at once.
    co_await While([deal] { return deal && !deal->IsWindowCompletelyClosed(); });
    co_await Seconds(0.08f);

    ElementKit::ShowEffect(*this, "47TimeBomb_Blast");
    ElementKit::PlaySound("TNTTNTBomb");
    chip->artRoot->SetActive(false);
    co_await SpreadBlast(WorldPosition() + Vec3(0.5f, -0.5f, 0));
    co_await Seconds(1);
    // The result is recorded only after the chips have settled from the blast.
    co_await SessionAssistant::WaitFor(&SessionAssistant::NoFallenChips, 0.1f);

    Match3AnalyiticsController::EndMatch3(false, BombExitCode);
    // The heart is dealt with before `PostCloseWindowAction`, which reads the number that is left.
    GameController::Instance()->TrySubstractHeart();
    ControlAssistant::UnlockAllInput();
    co_await Seconds(0.2f);
    PostCloseWindowAction();
}

void CountdownBomb::PostCloseWindowAction()
{
    const Ref<GameController> game = GameController::Instance();
    // With no heart left and no infinite lives, the level is quit without offering another try.
    if (game->GetHearts() < 1 && !game->IsInfiniteLives())
        return game->QuitMatch3Level();
    Log("PostCloseWindowAction 1");
    if (const auto window = UIMainController::Instance()->GetWindow<UITryLevelAgainWindow>("TryLevelAgain")) {
        window->SetData(LevelLoadController::loadedLevelNum, false);
        window->OpenWindow();
    }
}

} // namespace Match3Engine
