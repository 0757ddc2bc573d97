/*
 * Fills a bubble that hints at two chips and runs its timed life. SetData picks the sign by hint
 * kind and an icon for each chip. Entering plays the clips, waits, then ends through HideHints,
 * which turns the object off. Both routines use the clip player fetched in OnEnable, so the object
 * must be enabled first.
 */
#include "match3/screens/helper/ChipHintsUI.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "match3/board/ChipType.h"
#include "quests/QuestTargetIconConfigure.h"

using namespace engine;
using Match3Engine::ChipType;

namespace {

// Counted from the start of the enter clip, since Entering does not wait for that clip to end.
constexpr float ShowSeconds = 4;

Asset<Sprite> IconOf(const QuestTargetIconConfigure& icons, int chipType, int chipColor)
{
    switch (chipType) {
    // The sixth colour has its own picture where the set gives one, rather than passing for the first colour.
    case ChipType::ChipCyan:
        // With five pictures, colour 5 fails the test and takes picture 0; with six it takes
        // picture 5.
        return icons.imgsimplechip.at(std::cmp_less(chipColor, icons.imgsimplechip.size()) ? chipColor : 0);
    case ChipType::Bomb_H: return icons.imgbombstripped;
    case ChipType::Bomb_V: return icons.imgbombstrippedV;
    case ChipType::Bomb_Square: return icons.imgbombsquare;
    case ChipType::Bomb_FishFly: return icons.imgbombfish;
    case ChipType::Bomb_Rainbow: return icons.imgbombrainbow;
    case ChipType::Bomb_Splash: return icons.imgbombsplash;
    default: return Match3Engine::IsSimpleColor(chipType) ? icons.imgsimplechip.at(chipColor) : nullptr;
    }
}

} // namespace

ENGINE_TYPE(ChipHintsUI, Component);

void ChipHintsUI::Describe(TypeBuilder<ChipHintsUI>& type)
{
    ENGINE_FIELDS(type, chipImage, plusSr);
    ENGINE_REQUIRED(type, plusImage, iconConfigure);
}

void ChipHintsUI::OnEnable()
{
    animController = GetComponent<ClipPlayer>();
}

void ChipHintsUI::SetData(HintType hintType, int chipTypeOne, int chipTypeTwo, int ChipColorOne, int ChipColorTwo)
{
    plusImage->SetSprite(plusSr.at(static_cast<size_t>(hintType)));
    SetChipIcon(0, chipTypeOne, ChipColorOne);
    SetChipIcon(1, chipTypeTwo, ChipColorTwo);
}

void ChipHintsUI::SetChipIcon(int chipIndex, int chipType, int chipColor)
{
    const Ref<Image> image = chipImage.at(chipIndex);
    // A kind that has no icon yields null, and the image then keeps the sprite it had.
    if (const auto icon = IconOf(*iconConfigure, chipType, chipColor))
        image->SetSprite(icon);
    image->SetNativeSize();
}

Routine ChipHintsUI::Entering()
{
    animController->Play("TIPSBubble_enter");
    animController->Queue("TIPSBubble_shake");
    co_await Seconds(ShowSeconds);
    co_await HideHints();
}

Routine ChipHintsUI::HideHints()
{
    // Play gives the clip's length; turning the object off any sooner would cut the clip short.
    co_await Seconds(animController->Play("TIPSBubble_out"));
    Owner()->SetActive(false);
}
