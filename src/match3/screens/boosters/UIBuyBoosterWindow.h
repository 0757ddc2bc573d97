#pragma once

#include "player/BoosterType.h"
#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

/// Offers a pack of one booster. Its buy button reports `Accepted`, and the opener makes the purchase; a player who
/// is short of coins is then led to the bank, unless the opener has done that.
class UIBuyBoosterWindow : public UIPopupWindow {
public:
    static constexpr int PackSize = 3;

    static void Describe(TypeBuilder<UIBuyBoosterWindow>& type);

    /// Opens the bank on behalf of a booster. `closed` comes also when there is no bank to open.
    static void OpenBank(const std::string& sourceType, const std::string& source, BoosterType booster, Action closed);

    Ref<UIBuyBoosterWindow> SetData(const std::string& sourceType, const std::string& source, BoosterType boosterType,
                                    int coins);
    /// How many the window says that one gets.
    void ShowAmount(int amount);
    BoosterType Booster() const { return _currBooster; }
    int Price() const { return coin; }
    /// None for a kind without a picture.
    Asset<engine::Sprite> GetSprite(BoosterType boosterType) const;

    void OpenWindow() override;
    using UIPopupWindow::CloseWindow;
    void CloseWindow() override;

    void ButtonBuyAction();
    void ButtonGoToShopAction();
    void ButtonCloseAction();
    /// `flag` is whether the video was watched.
    void ButtonGetTVActionCallback(bool flag);
    /// With `enable` it looks again later if no video has loaded yet.
    void CheckWatchAd(bool enable);
    void SendShopFailAnalytics() const;

private:
    std::string sourceTypeID, sourceID;
    BoosterType _currBooster{};
    int coin = 0;
    bool openedShop = false;
    /// The buy button was pressed without enough coins.
    bool BtnGoldsPressed = false;
    bool currentBoosterAdsIsWatch = false;

    Ref<engine::Image> boosterBackground;
    std::vector<Asset<engine::Sprite>> spritesbg;
    Ref<engine::Text> CoinsCount, boosterName, boosterDesc, amountLabel;
    Ref<SceneObject> BoosterContainer, _booster, mask, watchAdsButton;
};
