/*
 * Takes a level off a stone for an accepted hit and picks the outcome from the level left and from
 * `bombId`. A plain stone changes its sprite until level 0, where `Break` collects and scores it.
 * A stone with a bomb shows it at level 1 and turns it into a chip on the board at level 0. Both
 * ways out go through `Leave`, which frees the cell and destroys the object.
 */
#include "match3/blockers/solid/Stone.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(Stone, Block);

void Stone::Describe(TypeBuilder<Stone>& type)
{
    ENGINE_REQUIRED(type, bombFront, bombBack, bombBody, bombLead, bombFrontSr, bombBackSr, bombBodySr, bombLeadSr);
}

void Stone::Initialize()
{
    Block::Initialize();
    sr->SetSortingOrder(40);
}

void Stone::TryCrush()
{
    // The level is tested first, so a stone already at 0 does not reach `TakeEvent`.
    if (level < 1 || !TakeEvent())
        return;
    ElementKit::PlaySound("stonecrush");
    LoseLevel();
    if (bombId != NoBomb) {
        if (level == 0)
            ReleaseBomb();
        else if (level == 1)
            RevealBomb();
    } else if (level == 0) {
        Break();
    } else if (level <= std::ssize(sprites)) {
        ElementKit::ShowEffect(*this, "StoneCrush1");
        ShowLevel(sprites);
    }
}

void Stone::Break()
{
    IsDestroing = true;
    const bool counted = ElementKit::Collect(*this, {.id = ChipType::Stone, .simple = true});
    ElementKit::ShowScore(WorldPosition(), 3, counted ? 1500 : 50);
    // A stone that counts for the goal goes at once; any other stays until its fade-out is over.
    if (counted) {
        ElementKit::ShowEffect(*this, "StoneCrush1");
        Leave();
    } else {
        StartRoutine(StoneEmptyDestoryRoutine());
    }
    HitBowTie();
}

Routine Stone::StoneEmptyDestoryRoutine()
{
    ElementKit::ShowEffect(*this, "StoneCrush2");
    co_await Seconds(GetComponent<ClipPlayer>()->Play("GrassFadeOut"));
    Log("Stone: 等待 动画播放完毕再销毁");
    Leave();
}

void Stone::RevealBomb()
{
    ElementKit::ShowEffect(*this, "StoneCrush1");
    if (bombId >= 0 && bombId <= RainbowBomb) {
        bombFrontSr->sprite = bombFront;
        bombBodySr->sprite = bombBody.at(bombId);
        // Number 4, the rainbow, has a body but no lead, so `bombBody` needs five entries and
        // `bombLead` only four.
        bombLeadSr->sprite = bombId == RainbowBomb ? nullptr : bombLead.at(bombId);
        bombBackSr->sprite = bombBack;
    }
    // Zero alpha hides the stone's own picture, which leaves the bomb's sprites to be seen.
    sr->color = Color::White().WithAlpha(0);
}

void Stone::ReleaseBomb()
{
    ElementKit::ShowEffect(*this, "StoneCrush3");
    if (bombId < 0 || bombId > RainbowBomb)
        return Leave();

    // The chip under the stone is hidden before the new one is made for the same cell.
    if (const Ref<Chip> covered = GetChip())
        covered->HideChip();
    Leave();
    if (bombId == RainbowBomb)
        FieldAssistant::main->GetNewRainbow(slot->x, slot->y, slot->WorldPosition());
    else
        FieldAssistant::main->AddPowerup(slot->x, slot->y, bombId, static_cast<BombType>(bombId), -1, 0, 0, true, false,
                                         false);
    Log("可能需要 补充 slot 逻辑 ");
}

void Stone::Leave()
{
    UncoverCell();
    slot->gravity = true;
    Destroy(Owner());
}

} // namespace Match3Engine
