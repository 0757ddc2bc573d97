/*
 * Wears a stone chip down from level 3 to 0, one hit at a time, and then has it collected.
 * DestroyChipFunction passes a hit to TryCrush, which lowers the level and starts separate
 * routines for the new skin and, at 0, for the collection. PlayAnim is the one way to the
 * skeleton's clips.
 */
#include "match3/blockers/creatures/StoneGolem.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/Utils.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/CellKit.h"
#include "ui/animation/UIAnimationAssistant.h"

using namespace engine;

namespace Match3Engine {

namespace {
constexpr int FullLevel = 3;
constexpr int Score = 10000;
} // namespace

ENGINE_TYPE(StoneGolem, ChipElement);

void StoneGolem::Describe(TypeBuilder<StoneGolem>& type)
{
    ENGINE_REQUIRED(type, ChipSkeleton);
    ENGINE_METHODS(type, DestroyChipFunction);
}

void StoneGolem::OnCreate()
{
    ChipElement::OnCreate();
    chip->SetLockDestroy(true);
    chip->SetLockMatch(true);
    chip->chipType = "StoneGolem";
    chip->powerId = 0;
}

void StoneGolem::OnStart()
{
    SetSkeletonSkin(level);
    PlayAnim(Breathe);
}

Routine StoneGolem::DestroyChipFunction()
{
    Log("st: DestroyChipFunction");
    if (level > 0) {
        TryCrush();
    } else {
        SetMatching(false);
        DestoryNow();
    }
    co_return;
}

void StoneGolem::TryCrush()
{
    Log("st: DestroyChipFunction");
    // A hit that TakeEvent refuses changes neither the level nor the art.
    if (CellKit::TakeEvent(eventCountBorn)) {
        ElementKit::PlaySound("BlockCrush");
        ElementKit::ShowEffect(*this, "StoneCrush1");
        // Must run before the decrement, as it picks the clip by the old level. A hit at 3 plays
        // Broken3, and the skin routine, which reads the level after its wait, then sets skin 2.
        PlayBrokenAni();
        StartRoutine(ChangeSkeletonSkin());
        if (--level == 0)
            StartRoutine(CollectChipFunction());
    }
    // Opens a golem with levels left to the next hit, also when this one was refused. At 0 the
    // flag is left alone, as the collection has begun.
    if (level > 0)
        chip->destroing = false;
}

Routine StoneGolem::CollectChipFunction()
{
    SetMatching(true);
    co_await Seconds(0.1f);
    if (ElementKit::Collect(*this, {.id = ChipType::StoneGolem, .upScale = 1})) {
        ElementKit::ShowScore(chip->parentSlot ? chip->GetSlot()->WorldPosition() : WorldPosition(),
                              ChipType::ChipYellow, Score);
        ElementKit::PlaySound("JamBottom");
    } else {
        Log("<color=red>Error - Not Collect Juice!</color>");
    }
    // Both outcomes come through here, so the golem is removed even if Collect fails.
    SetMatching(false);
    DestoryNow();
}

void StoneGolem::PlayAnim(int aniType)
{
    constexpr std::array Animations{
        "Waiting-Breathe", "Waiting-Turn face1", "Waiting-Turn face2", "Jump-start", "Jump-process", "Jump-end",
        "Jump-X",          "broken1-0",          "broken2-1",          "broken3-2"};
    Log("st: PlaySkeletonAnim {}", aniType);
    // Anim starts at 1 and the array at 0, so both must keep the same order: JumpEnd, 6, reads
    // index 5, "Jump-end". A value outside the enum falls back to index 0.
    SkeletonAnimData step{.animName = Animations[aniType >= Breathe && aniType <= Broken3 ? aniType - Breathe : 0],
                          .loop = aniType == Breathe};
    // Only breathing loops, so these clips chain on: JumpEnd leads to StopAnim, and a turn leads
    // back to breathing.
    if (aniType == TurnFace1 || aniType == TurnFace2)
        step.callback = [this] { PlayAnim(Breathe); };
    else if (aniType == JumpEnd)
        step.callback = [this] { StopAnim(); };
    UIAnimationAssistant::ShowSkeletonAnimationWithIndex(ChipSkeleton, {step}, true);
}

void StoneGolem::StopAnim()
{
    PlayAnim(Random::Range(int{Breathe}, TurnFace1 + 1));
}

void StoneGolem::PlayBrokenAni()
{
    PlayAnim(level == 3 ? Broken3 : level == 2 ? Broken2 : Broken1);
}

Routine StoneGolem::ChangeSkeletonSkin()
{
    Log(" 等待0.0167f");
    co_await Utils::WaitForSeconds(0.0167f);
    Log("st: SetSkeletonSkin {}", level);
    SetSkeletonSkin(level);
}

void StoneGolem::SetSkeletonSkin(int forLevel)
{
    ChipSkeleton->SetSkin(fmt::format("Stone statue{}", forLevel == 1 || forLevel == 2 ? forLevel : FullLevel));
}

} // namespace Match3Engine
