/*
 * Lowers the level of a bath with each hit that counts, and scores and removes it at zero. Matches
 * and ordinary hits are filtered by event, while a forced bomb hit always goes through. Both ways
 * meet in ToyDuckPoolSplash, which redraws the bath or drains it.
 */
#include "match3/blockers/toys/ToyDuckBox.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/ChipType.h"
#include "match3/refill/ChipSet.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(ToyDuckBox, Block);

void ToyDuckBox::Describe(TypeBuilder<ToyDuckBox>& type)
{
    ENGINE_REQUIRED(type, duckInPoolSprites, winkleDuckObj, struggleDuckObj, animationControler);
}

void ToyDuckBox::Initialize()
{
    CoverCell(false);
    // A bath with the duck has one level more, so a level of 5 becomes 4 with it and 3 without.
    SetLevelOnGrid(std::clamp(level, 1, duckInPool ? 4 : 3));
    if (duckInPool)
        Log("duckInPool = true this.level ={}", level);
    ShowPool();
}

bool ToyDuckBox::ProcessMatchNear(int)
{
    TryCrush();
    return true;
}

// Notes the event instead of asking whether it is still free, so this hit lands even if the event
// was used before.
void ToyDuckBox::BombExplodeInForceTryCrush()
{
    NoteEvent();
    ToyDuckPoolSplash();
}

void ToyDuckBox::TryCrush()
{
    if (TakeEvent())
        ToyDuckPoolSplash();
}

void ToyDuckBox::ToyDuckPoolSplash()
{
    if (level <= 0)
        return;
    LoseLevel();
    showPoolSplashPaticle();
    if (level > 0)
        ShowPool();
    else
        Drain();
}

void ToyDuckBox::Drain()
{
    const int scoreColor = ChipSet::GetRandomSimpleChipId();
    UncoverCell();
    // An empty bath scores 15 without trying to collect. With the duck, 2500 is shown only if
    // Collect succeeds; the object goes in either case.
    if (!duckInPool || ElementKit::Collect(*this, {.id = ChipType::ToyDuckBox, .mouldName = "340_ToyDuckCollect"}))
        ElementKit::ShowScore(WorldPosition() + Vec3(0.5f, 0.5f, 0), scoreColor, duckInPool ? 2500 : 15);
    Destroy(Owner());
}

void ToyDuckBox::ShowPool()
{
    ShowLevel(duckInPool ? duckInPoolSprites : sprites);
    winkleDuckObj->SetActive(duckInPool && level == 1);
    struggleDuckObj->SetActive(duckInPool && level == 2);
    if (duckInPool && level <= 2)
        animationControler->Play(level == 1 ? "DuckCloseEye" : "DuckStruggle");
}

void ToyDuckBox::showPoolSplashPaticle() const
{
    // Without the duck, each level looks like the one above it does with the duck.
    const int look = duckInPool || level == 0 ? level : level + 1;
    // The level has already dropped here. Left at 2, the bath shows DuckCrush_2 with the duck and
    // DuckCrush_3 without; at 0 both show DuckCrush_0.
    ElementKit::ShowEffect(*this, fmt::format("DuckCrush_{}", look <= 3 ? look : 0));
    ElementKit::PlaySound("BlockCrush");
}

} // namespace Match3Engine
