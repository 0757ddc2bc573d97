// The kinds of gift that are drawn by chance. The value of a timed one is in minutes.
#pragma once

#include "core/collections/WeightedCollection.h"
#include "player/gifts/GiftNode.h"

class WeightedGiftNode : public GiftNode, public IWeightObject {
public:
    static void Describe(engine::TypeBuilder<WeightedGiftNode>& type);

    float Weight() const override { return weight; }
    void SetWeight(float chance) { weight = chance; }
    virtual void TrackGift() {}

    float weight = 0;
    /// The range of the number of icons that fly out of a box.
    int _minValue = 0;
    int _maxValue = 0;
};

class WeightedCurrencyGift : public WeightedGiftNode, public ICurrencyGift {
public:
    static void Describe(engine::TypeBuilder<WeightedCurrencyGift>& type);

    SoftCurrencyType ValueType() const override { return valueType; }
    void ApplyGift() override;

    SoftCurrencyType valueType{};
};

class WeightedBoosterGift : public WeightedGiftNode, public IBoosterGift {
public:
    static void Describe(engine::TypeBuilder<WeightedBoosterGift>& type);

    BoosterType ValueType() const override { return valueType; }
    void ApplyGift() override;

    BoosterType valueType{};
};

/// A period of one of the timed kinds of booster; any other kind grants nothing.
class WeightedInfinityBoosterGift : public WeightedBoosterGift {
public:
    static void Describe(engine::TypeBuilder<WeightedInfinityBoosterGift>& type);

    void ApplyGift() override;

    int timeInSeconds = 0;
};

class WeightedInfinityCollectGift : public WeightedGiftNode, public IInfinityCollect {
public:
    static void Describe(engine::TypeBuilder<WeightedInfinityCollectGift>& type);

    CollectType ValueType() const override { return valueType; }
    void ApplyGift() override;

    CollectType valueType{};
    int timeInSeconds = 0;
};

class WeightedInfinityLivesGift : public WeightedGiftNode, public IInfinityLivesGift {
public:
    static void Describe(engine::TypeBuilder<WeightedInfinityLivesGift>& type);

    void ApplyGift() override;

    int timeInSeconds = 0;
};

/// Hearts; those that don't fit go to the lives inbox.
class WeightedLivesNode : public WeightedGiftNode, public ILivesGift {
public:
    void ApplyGift() override;
};
