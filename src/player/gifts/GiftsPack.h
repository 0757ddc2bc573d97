#pragma once

#include "player/gifts/GiftNode.h"

/// A named set of gifts.
class BasePack : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<BasePack>& type);

    virtual engine::Asset<GiftNode> GetGift(int index) = 0;
    virtual void ApplyAllGifts() = 0;

    std::string giftsName = "Gifts";

protected:
    void LogMissingGift(int index) const;
    void SendRequest(int index) const;
    /// Pays in one save what `pay` gives, though some gifts, such as lives, save as they are paid: a game ended in
    /// between would keep those and lose the ones after them.
    static void PayInOneSave(const std::function<void()>& pay);
};

/// A pack that grants all its gifts.
class GiftsPack : public BasePack {
public:
    static void Describe(engine::TypeBuilder<GiftsPack>& type);

    /// Null past the end.
    engine::Asset<GiftNode> GetGift(int index) override;
    void ApplyAllGifts() override;
    /// Puts them into the player's inbox instead.
    void SendRequestAllGifts() const;

    std::vector<engine::Asset<GiftNode>> giftList;
};
