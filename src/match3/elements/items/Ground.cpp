/*
 * Runs a diggable tile with up to three pictures: the soil, a middle overlay for diamonds or a
 * bomb, and stones on top. Each call of DestroyChipFunction removes one stone layer while any is
 * left; the next call collects the diamonds and passes on to DestroyChipNowRoutine, which releases
 * the bomb and removes the tile. Separately, Update watches the session's change counter and
 * redraws the border where soil meets other cells.
 */
#include "match3/elements/items/Ground.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/Constants.h"
#include "match3/board/Utils.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/CellKit.h"
#include "match3/elements/layers/BorderedTile.h"
#include "match3/level/FieldAssistant.h"
#include "match3/refill/ChipSet.h"
#include "match3/session/SessionAssistant.h"

using namespace engine;

namespace Match3Engine {

namespace {

constexpr float BorderRefreshInterval = 0.2f;
constexpr float BorderRefreshDelay = 0.1f;
constexpr char CrushSound[] = "groundcrush";
constexpr char CrushEffect[] = "GroundCrush";

} // namespace

ENGINE_TYPE(Ground, ChipElement);

void Ground::Describe(TypeBuilder<Ground>& type)
{
    ENGINE_FIELDS(type, sprites, LockPower, Diamonds, Bombs, _DiamondBreathParticles);
    ENGINE_REQUIRED(type, stoneSprites, diamondSprites, bombSprites, border);
    ENGINE_METHODS(type, DestroyChipFunction);
}

void Ground::OnCreate()
{
    ChipElement::OnCreate();
    MakeFriable();
    chip->SetLockSwap(true);
    // A missing corner still adds a 0, so the indices match those of border->borders.
    for (const Ref<SpriteRenderer>& corner : border->borders)
        sortOrder.push_back(corner ? corner->SortingOrder() : 0);
}

void Ground::Initialize()
{
    if (chip->id >= 0 && chip->id < std::ssize(sprites))
        Sr->sprite = sprites[chip->id];
    SetStoneLockPower(LockPower);
    UpdateBorder();
}

void Ground::Update()
{
    const int changes = SessionAssistant::main ? SessionAssistant::main->changes : 0;
    // The counter is not taken over while _blockUpdate is set, so a tile being destroyed asks for
    // no more redraws.
    if (!_blockUpdate && std::exchange(_prevChangesId, changes) != changes)
        _updateBorders = true;
    if (!_updateBorders || Time::Now() <= _nextUpdateTime)
        return;
    // Changes within the interval merge into one redraw, at most every 0.2 seconds and 0.1 seconds
    // after it is granted.
    _updateBorders = false;
    _nextUpdateTime = Time::Now() + BorderRefreshInterval;
    CallLater(BorderRefreshDelay, [this] { UpdateBorder(); });
}

void Ground::UpdateBorder()
{
    const Ref<Slot> slot = chip ? chip->GetSlot() : nullptr;
    if (!slot)
        return;
    border->Outline(*slot, [](Position at) {
        const Ref<Chip> other = FieldAssistant::main->GetChip(at.x, at.y);
        return other && other->GetComponent<Ground>();
    });
}

void Ground::SetStoneLockPower(int power)
{
    LockPower = std::max(power, 0);
    ShowOverlay(topSr, "TopSr", 4, stoneSprites, LockPower);
}

void Ground::SetDiamonds(int count)
{
    Diamonds = std::max(count, 0);
    ShowOverlay(midSr, "MidSr", 3, diamondSprites, Diamonds);
}

void Ground::SetBombs(int bombPower)
{
    Bombs = std::max(bombPower, 0);
    // Bombs and diamonds share midSr, so the later setter decides what it shows, and a count of
    // zero removes it.
    ShowOverlay(midSr, "MidSr", 3, bombSprites, Bombs);
}

void Ground::ShowOverlay(Ref<SpriteRenderer>& overlay, const char* name, int above, const Sprites& art, int count)
{
    if (count == 0) {
        // The exchange clears the member as the object is destroyed, so a later count above zero
        // creates a fresh overlay.
        if (overlay)
            Destroy(std::exchange(overlay, nullptr)->Owner());
        return;
    }
    if (!overlay)
        overlay = Utils::CreateChildSprite(chip->artRoot, name, Sr->SortingOrder() + above);
    // Counts start at 1 and art at 0: three stones use picture 2.
    overlay->sprite = ElementKit::ArtAt(art, count - 1);
}

Routine Ground::DestroyChipFunction()
{
    if (LockPower >= 1) {
        SetStoneLockPower(LockPower - 1);
        // The tile survives this hit, so the destruction mark is taken back.
        chip->destroing = false;
        ElementKit::PlaySound(CrushSound);
        // LockPower is already lowered here: going from 2 to 1 plays GroundCrushStone2, from 1 to
        // 0 GroundCrushStone1, and from 3 to 2 the general effect.
        ElementKit::ShowEffect(*this, LockPower <= 1 ? fmt::format("GroundCrushStone{}", LockPower + 1) : CrushEffect);
        co_return;
    }

    _blockUpdate = true;
    SetMatching(true);
    const bool taken =
        Diamonds > 0 && ElementKit::Collect(*this, {.id = cId, .upScale = 1, .mouldName = Constants::GROUND_Diamond});
    // The large score needs diamonds that a goal accepted; refused diamonds score 20 like bare
    // soil.
    ElementKit::ShowScore(WorldPosition(), ChipSet::GetRandomSimpleChipId(), taken ? 3000 : 20);
    if (taken)
        co_await Seconds(0.1f);
    co_await DestroyChipNowRoutine();
}

Routine Ground::DestroyChipNowRoutine()
{
    // Fetched first, because the bomb branch takes the chip out of its cell and the bow tie still
    // needs the slot later.
    const Ref<Slot> slot = chip->GetSlot();
    ElementKit::PlaySound(CrushSound);
    if (Bombs > 0 && slot) {
        // Out of the cell first, or the bomb would sweep it away in mid-routine.
        chip->ParentRemove();
        // Bombs is stored one too high, so 3 places the bomb of kind 2.
        FieldAssistant::main->AddPowerup(slot->x, slot->y, Bombs - 1, static_cast<BombType>(Bombs - 1), -1);
    }
    ElementKit::ShowEffect(*this, CrushEffect);
    CellKit::PlayDestroyClip(chip);
    co_await Seconds(0.2f);

    // The soil goes whatever befalls the bow tie; left behind, it would hold the board for ever.
    try {
        CellKit::HitBowTie(slot);
    } catch (const std::exception& error) {
        LogError("{}", error.what());
    }
    SetMatching(false);
    chip->ParentRemove();
    RemoveGround();
}

void Ground::RemoveGround()
{
    DestroyImmediately(Owner());
}

void Ground::OnPlayDiamondParticle(bool play)
{
    _DiamondBreathParticles->Owner()->SetActive(play);
    if (play)
        _DiamondBreathParticles->Play();
    else
        _DiamondBreathParticles->Stop();
}

void Ground::testGroundCrack()
{
    ElementKit::PlaySound(CrushSound);
}

} // namespace Match3Engine
