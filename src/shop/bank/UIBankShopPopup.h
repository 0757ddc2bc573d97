#pragma once

#include "shop/iap/IapController.h"
#include "ui/windows/UIPopupWindow.h"

class UICurrencyItem;
class UIGemShopCoinItem;
class UIPacksContainer;
class UIProductsContainer;
class UIScrollRectBank;
class UIShopCommonItem;
enum class SoftCurrencyType;

namespace engine {
class Button;
class Canvas;
} // namespace engine

/// The bank, where coin packs and the bank's offers are bought for real money, and a video now and then pays a
/// reward. It opens with a short list (a discount offer, a booster pack, the video, a coin pack or two and "more"),
/// whose "more" builds the whole list; the items come in one after another. Every opener tells it where the player
/// came from, which the purchase and its analytics report.
class UIBankShopPopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "BankShopPopup";
    static constexpr float ItemSeconds = 0.15f;

    static void Describe(TypeBuilder<UIBankShopPopup>& type);

    using UIPopupWindow::OpenPopup;
    /// `refScene` and `refButton` tell the purchase where the player came from.
    void OpenPopup(const std::string& refScene, const std::string& refButton, PopupCallback callback);
    void OpenWindow(const std::string& refScene, const std::string& refButton);
    void OpenWindow() override;
    void CloseWindow() override;
    void TryCloseWindowByEscapeButton() override;
    /// Closes as its close button does.
    void CloseWindowAction();
    void CloseAction() { CloseWindowAction(); }
    /// Closes and reports the purchase that failed.
    void CloseWindowBuyFailAction();

    /// Builds the short list, or the whole one.
    void UpdateContent(bool miniList);
    void CheckWatchAd(bool enable);
    /// The video of the bank's row: watched or not.
    void ButtonGetTVActionCallback(bool flag);
    void UpdateTabs();
    /// Opened from the town's tab bar; it only tells the log where from.
    Routine OpenedFromMapBottomTab(std::string refScene);
    Ref<UIShopCommonItem> Add(bool small);
    Ref<UIGemShopCoinItem> AddCoinItem(bool small);
    void destoryChilds();

    /// When it opened, in Unix seconds.
    int OpenTime() const { return static_cast<int>(shopOpenTime); }
    bool IsBuilding() const;

    double shopOpenTime = 0;
    int RefBooster = -1;
    bool BtnGolds = false;
    bool BtnGoToShop = false;
    int UIShopOpenTime = 0;
    bool ShopMoreBtn = false;
    bool showFreebox = false;
    Ref<engine::Canvas> canvasShop;
    Ref<UIScrollRectBank> scrollRect;
    Ref<UIProductsContainer> productsContainer;
    Ref<UIPacksContainer> packsContainer;
    Ref<engine::Button> offersTabButton, packsTabButton, coinsTabButton;
    Ref<UIShopCommonItem> shopCommonItem;
    Ref<UIGemShopCoinItem> shopBoughtByCoinItem;
    Ref<SceneObject> itemRootShowMore, itemRootShort;
    Ref<UICurrencyItem> CurrencyItemCoin;
    bool _initialized = false;
    Ref<UIShopCommonItem> watchAdsItem;

protected:
    void CreateWindow() override;
    void OnDestroy() override;

private:
    Routine ShowItemSync(bool miniList);
    Routine ShowAgain(Ref<SceneObject> root);
    Routine CheckAdReadyRoutine();
    void CheckWindowShopping();
    void CloseWith(PopupCallbackType result);
    void ShowCoins();

    /// Whether this opening reported a result already.
    bool reported = false;
    RoutineHandle building;
};
