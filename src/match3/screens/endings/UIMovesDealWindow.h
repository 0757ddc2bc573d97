#pragma once

#include "match3/screens/endings/UIFailWindow.h"

/// A fail window whose deal is one of moves, and which also offers a video.
class UIMovesDealWindow : public UIFailWindow {
public:
    static void Describe(TypeBuilder<UIMovesDealWindow>& type);

    void OpenWindow() override;
    void CloseWindow() override;
    /// Gives up without a warning.
    void TryCloseWindowByEscapeButton() override;

    /// Clears the price only now, so that it does not change while the window fades.
    void OnDisable() override;

    /// While a tutorial holds the window, its deal is free. Set it before `SetData`.
    void SetFUEMode(bool value) { fueMode = value; }
    virtual void ButtonCloseAction() = 0;
    /// Shows or hides the video button; with `enable` it looks again later for a video that is not ready.
    virtual void CheckWatchAd(bool enable) = 0;
    /// The result of the video.
    void ButtonAdvertisementActionCallback(bool flag);
    void SendShopFailAnalytics() const;

protected:
    static constexpr int MovesForVideo = 3;

    /// Chooses the deal and shows its moves, boosters and price.
    void ShowDeal(int failNumber);
    /// Applies the goods and closes if the player can pay; else opens the shop, and is false.
    bool TryBuy(const Match3Engine::ExtraBundle& goods);
    void ShowButtonIfVideoIsReady(bool poll);
    virtual void GrantVideoReward() = 0;
    /// Names the window in the report of a missed purchase.
    virtual const char* ShopSource() const = 0;
    /// Whether plus signs join the boosters, and flying fish have a slot of their own to show.
    virtual bool ShowsEveryBooster() const { return false; }
    /// Whether a slot's picture takes its own size rather than the slot's.
    virtual bool SlotsTakeNativeSize() const { return false; }

    int hard = 0;
    std::vector<Ref<SceneObject>> Pluses;
    Ref<engine::Image> DiffBgSp;
    LevelEnding::Dress DiffBgSprite;
    Ref<SceneObject> contiuneWwatchTV, _countdownTimer;

private:
    void ShowBoosters();
    void ShowPrice();
    void ReportPurchase() const;
    void SendToShop();

    bool fueMode = false;
    /// The player has tried to buy without the coins, in this opening.
    bool BtnGoldsPressed = false;
    std::vector<Ref<UIBoosterInFail>> Boosters;
    Asset<engine::Sprite> Bomb_Square, Bomb_Rainbow, WoodenSpoon, OvenMitten;
};
