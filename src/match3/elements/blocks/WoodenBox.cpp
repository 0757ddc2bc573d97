/*
 * Breaks a box level by level and swaps its sprite to match. Ordinary hits pass through TakeEvent
 * in TryCrush, forced ones go straight to WoodenBoxCrush, and both share its level check.
 * Initialize fills spritesShare once, and ShowLevel draws from it after each hit; a color of -1
 * keeps the plain set.
 */
#include "match3/elements/blocks/WoodenBox.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/ChipType.h"
#include "match3/board/Constants.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/refill/ChipSet.h"

using namespace engine;

namespace Match3Engine {

namespace {

constexpr int LevelsPerColor = 4;

}

ENGINE_TYPE(WoodenBox, Block);

void WoodenBox::Describe(TypeBuilder<WoodenBox>& type)
{
    ENGINE_REQUIRED(type, colorBoxSprites);
}

void WoodenBox::Initialize()
{
    TakeRenderer();
    CoverCell();
    spritesShare = sprites;
    if (color != -1) {
        // Colour 2 takes sprites 8 to 11. The list must hold four entries for each of the
        // ColorCount colours.
        const auto first = colorBoxSprites.begin() + LevelsPerColor * std::clamp(color, 0, ColorCount - 1);
        spritesShare.assign(first, first + LevelsPerColor);
    }
    ShowLevel(spritesShare);
}

bool WoodenBox::ProcessMatchNear(int nearId)
{
    // The base result is dropped: the answer is true whatever it decides.
    Block::ProcessMatchNear(nearId);
    return true;
}

void WoodenBox::BombExplodeInForceTryCrush()
{
    NoteEvent();
    WoodenBoxCrush();
}

void WoodenBox::TryCrush()
{
    if (TakeEvent())
        WoodenBoxCrush();
}

void WoodenBox::WoodenBoxCrush()
{
    if (level <= 0)
        return;
    LoseLevel();
    if (level > 0) {
        showBoxCrushPaticle();
        ShowLevel(spritesShare);
        return;
    }

    const int drawnColor = ChipSet::GetRandomSimpleChipId();
    UncoverCell();
    const bool plain = color == -1;
    const bool taken =
        ElementKit::Collect(*this, {.id = plain ? ChipType::WoodenBox : ChipType::ColorBlock, .simple = true});
    // A plain box scores 15 and a painted one 25, times 100 when Collect accepts it, so 1500 or
    // 2500.
    ElementKit::ShowScore(WorldPosition() + Vec3(0.5f, 0.5f, 0), plain ? drawnColor : color,
                          (plain ? 15 : 25) * (taken ? 100 : 1));
    showBoxCrushPaticle();
    Destroy(Owner());
}

void WoodenBox::showBoxCrushPaticle() const
{
    if (color == -1) {
        constexpr std::array byLevel{"BlockCrush_0", "BlockCrush_1", "BlockCrush_1", "BlockCrush_2"};
        // The level has already been lowered: 3 gives BlockCrush_2, 2 and 1 give BlockCrush_1, and
        // the final break at 0 gives BlockCrush_0.
        ElementKit::ShowEffect(*this, byLevel[level < LevelsPerColor ? level : 0]);
    } else {
        // Level 3 gives stage 2; the final break at 0 shares stage 0 with level 1.
        const int stage = level >= 1 && level <= LevelsPerColor ? level - 1 : 0;
        ContentAssistant::main->GetItem(
            fmt::format("Color{}WoodenBoxCrush_{}", std::clamp(color, 0, ColorCount - 1), stage), WorldPosition());
    }
    ElementKit::PlaySound(Constants::BLOCK_CRUSH_SOUND);
}

} // namespace Match3Engine
