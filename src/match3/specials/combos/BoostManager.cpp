/*
 * Picks and starts the combo for two special chips swapped together. MixPowerups raises the chips,
 * turns away pairs of unlike powerup kinds, then marks both and hands on the jam before it
 * branches on the kind. Bomb pairs go through ComboOf, which chooses a routine by bomb type and is
 * awaited, while the rainbow and splash combos are started and left to run.
 */
#include "match3/specials/combos/BoostManager.h"

#include "engine/reflect/Describe.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/chips/FlyFishBomb.h"
#include "match3/specials/effects/AudioAssistant.h"

namespace Match3Engine {

namespace {

// A chip without a cell counts as lying on no jam.
bool LiesOnJam(const Chip& chip)
{
    return chip.GetSlot() && chip.GetSlot()->GetJam();
}

Routine ComboOf(Ref<Bomb> swapped, Ref<Bomb> target)
{
    using enum BombType;
    const BombType first = swapped->BombType;
    const BombType second = target->BombType;
    const auto isLine = [](BombType kind) { return kind == Bomb_H || kind == Bomb_V; };

    if (first == Bomb_FishFly && second == Bomb_FishFly)
        return BoostManager::DoubleFishBombRoutine(swapped->GetChip(), target->GetChip());
    // Fish are dealt with before squares and lines, so the tests below never see one.
    if (swapped.Is<FlyFishBomb>() || target.Is<FlyFishBomb>())
        return BoostManager::FishAndOtherBombRoutine(swapped, target, first == Bomb_FishFly ? 0 : 1);
    if (first == Bomb_Square && second == Bomb_Square)
        return BoostManager::DoubleSquareBombRoutine(swapped->GetChip(), target->GetChip());
    if (isLine(first) && second == Bomb_Square)
        return BoostManager::StrippedAndSquareBombRoutine(swapped, target, 1);
    // The line bomb is passed first whichever was moved. A square swapped onto a Bomb_H gives
    // (target, swapped, 0), and the 0 says that the square is not the target.
    if (first == Bomb_Square && isLine(second))
        return BoostManager::StrippedAndSquareBombRoutine(target, swapped, 0);
    return BoostManager::DoubleStrippedBombRoutine(swapped, target);
}

} // namespace

ENGINE_TYPE(BoostManager, Component);

void BoostManager::Describe(TypeBuilder<BoostManager>& type)
{
    ENGINE_FIELDS(type, ConvertChipLightColor);
}

Routine BoostManager::MixPowerups(Ref<Chip> a, Ref<Chip> b)
{
    const Ref<BoostManager> resolver = Instance();
    if (!resolver)
        co_return;
    for (const Ref<Chip>& chip : {a, b})
        chip->setSortingLayerName(Constants::PARTICLES_RENDER_LAYER, 100);
    if (a->powerup != b->powerup)
        co_return;

    a->destroing = b->destroing = true;
    SessionAssistant::CountEvent();
    // Jam under either chip is enough for both to spread it, so it does not matter which of them
    // goes off.
    if (LiesOnJam(*a) || LiesOnJam(*b))
        for (const Ref<Chip>& chip : {a, b})
            if (const auto special = chip->GetComponent<SpecialChip>())
                special->SpreadJamToExplosionMap = true;

    if (a->powerup == Chip::PowerupType::Rainbow) {
        StartOnBoard(resolver->DoubleRainbowMixExposionRoutine(a, b));
    } else if (a->powerup == Chip::PowerupType::Splash) {
        StartOnBoard(resolver->DoubleSplashMixExposionRoutine(a, b));
    } else if (a->powerup == Chip::PowerupType::Bomb) {
        AudioAssistant::Shot(Constants::BOMB_MIX_SWAP);
        co_await StartOnBoard(ComboOf(a->GetComponent<Bomb>(), b->GetComponent<Bomb>()));
    }
}

bool BoostManager::NonCollectionItem(Ref<Chip> chip) const
{
    return !SessionAssistant::logic->CollectionItem(chip->id);
}

} // namespace Match3Engine
