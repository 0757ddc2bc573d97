// The kinds of gift in a pack that grants all it holds.
#pragma once

#include "player/gifts/GiftNode.h"

class CurrencyGiftNode : public GiftNode, public ICurrencyGift {
public:
    static void Describe(engine::TypeBuilder<CurrencyGiftNode>& type);

    SoftCurrencyType ValueType() const override { return valueType; }
    void ApplyGift() override;

    SoftCurrencyType valueType{};
};

class BoosterGiftNode : public GiftNode, public IBoosterGift {
public:
    static void Describe(engine::TypeBuilder<BoosterGiftNode>& type);

    BoosterType ValueType() const override { return valueType; }
    void ApplyGift() override;

    BoosterType valueType{};
};

/// Hearts; a player who has them all is told so and gets nothing.
class LivesGiftNode : public GiftNode, public ILivesGift {
public:
    void ApplyGift() override;
};

class InfinityLivesGiftNode : public GiftNode, public IInfinityLivesGift {
public:
    static void Describe(engine::TypeBuilder<InfinityLivesGiftNode>& type);

    void ApplyGift() override;

    int timeInSeconds = 0;
};

/// Only shown; grants nothing.
class MoveCountGiftNode : public GiftNode {
public:
    void ApplyGift() override;
};

/// Announces a business; grants nothing.
class BusinessGiftNode : public GiftNode {
public:
    static void Describe(engine::TypeBuilder<BusinessGiftNode>& type);

    const std::string& BusinessName() const { return m_businessName; }
    void ApplyGift() override {}

    std::string m_businessName;
};
