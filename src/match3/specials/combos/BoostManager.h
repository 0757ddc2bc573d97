#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"

namespace Match3Engine {

class Bomb;
class Chip;

/// Plays the combos of two special chips that were swapped together, and the conversion of chips by a well. The
/// swapped chip is the one that the player moved; each combo keeps the session busy by itself.
class BoostManager : public MonoSingleton<BoostManager> {
public:
    static void Describe(TypeBuilder<BoostManager>& type);

    /// For two chips of one `powerup` kind, both still in their own cells. It waits only for a pair of bombs.
    static Routine MixPowerups(Ref<Chip> a, Ref<Chip> b);

    static Routine DoubleFishBombRoutine(Ref<Chip> swappedChip, Ref<Chip> targetChip);
    /// `whoisfish` is 0 when the swapped bomb is the fish.
    static Routine FishAndOtherBombRoutine(Ref<Bomb> swapped, Ref<Bomb> target, int whoisfish);
    static Routine DoubleSquareBombRoutine(Ref<Chip> swappedChip, Ref<Chip> targetChip);
    /// Two line bombs, or a cross bomb with any but a fish.
    static Routine DoubleStrippedBombRoutine(Ref<Bomb> swapped, Ref<Bomb> target);
    /// `targetOrder` is 1 when the square bomb is the target.
    static Routine StrippedAndSquareBombRoutine(Ref<Bomb> strippedBomb, Ref<Bomb> squareBomb, int targetOrder);

    Routine DoubleRainbowMixExposionRoutine(Ref<Chip> swappedChip, Ref<Chip> targetChip);
    Routine DoubleSplashMixExposionRoutine(Ref<Chip> swappedChip, Ref<Chip> targetChip);
    /// The two have changed cells already.
    Routine RainbowAndSplashMixExposionRoutine(Ref<Chip> swappedChip, Ref<Chip> targetChip);

    /// Throws `pointsCount` new chips of a colour from the markers `pos` onto random cells.
    static void ApplyChipConvert(std::vector<Ref<SceneObject>> pos, int centerX, int centerY, int chipId,
                                 int pointsCount);
    static void ApplyChipConvertWell(std::vector<Ref<SceneObject>> pos, int centerX, int centerY, int chipId,
                                     int pointsCount);

    /// Whether no goal counts the chip.
    bool NonCollectionItem(Ref<Chip> chip) const;

    Color ConvertChipLightColor;
};

} // namespace Match3Engine
