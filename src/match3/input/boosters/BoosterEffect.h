#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

namespace Match3Engine {

class Slot;

/// The animated tool of a kitchen booster. The templates are in "match3/boosters/tools".
class BoosterEffect : public Component {
public:
    static void Describe(TypeBuilder<BoosterEffect>& type);

    explicit BoosterEffect(const char* animation = "") : animation(animation) {}

    /// The booster bar makes way for it.
    void PlaySkeletonAni();
    void StopSkeletonAni();
    /// Shows the trail and the burst, where it has them.
    void ShowFX();
    /// The show is over.
    void aniCallback(const std::string& fromAni);

private:
    virtual void Shake() {}

    const char* animation;
    Ref<engine::Skeleton> SkeletonAni;
    Ref<SceneObject> fxTailObj, fxBangObj;
};

/// The spoon that comes down on a cell.
class WoodenSpoonUsing : public BoosterEffect {
public:
    WoodenSpoonUsing() : BoosterEffect("chuizi_01") {}

private:
    void Shake() override;
};

/// The mitten that pushes a chip.
class OvenMittenOta : public BoosterEffect {
public:
    static void Describe(TypeBuilder<OvenMittenOta>& type);

    OvenMittenOta() : BoosterEffect("glove_animation") {}

private:
    void Shake() override;

    std::vector<Ref<SceneObject>> ParticleTail;
};

/// The bag that squirts cream up a column.
class PastryBagOta : public BoosterEffect {
public:
    PastryBagOta() : BoosterEffect("xiangbin_01") {}
};

/// The spade that slices along a row.
class CakeSpadeOta : public BoosterEffect {
public:
    CakeSpadeOta() : BoosterEffect("arrow_animation") {}
};

/// Marks a dollop of the pastry bag's cream.
class PastryBagOtaCream : public Component {
public:
    Ref<Slot> parentSlot;
};

} // namespace Match3Engine
