/*
 * Turns an offer's look into windows, icons and texts on screen. Showing an offer goes from
 * ShowPopup to GetSpecialOfferPopup, which finds the popup's template, then reuses the window made
 * earlier for that offer or makes one. A window is found again by its name, which is the
 * template's name followed by the offer's Id. For that reason the shared template is renamed while
 * a copy is made, and it must have its own name back before the call ends. Texts are looked up by
 * key on a single language sheet.
 */
#include "shop/offers/SpecialOfferSO.h"

#include "content/AssetBundlesLoader.h"
#include "content/localization/Language.h"
#include "content/references/AssetReferences.h"
#include "core/KelpConstants.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GeneralSettings.h"
#include "shop/bank/UIBankShopPopup.h"
#include "shop/bank/UIScrollRectBank.h"
#include "shop/offers/SpecialOffer.h"
#include "shop/offers/SpecialOffersController.h"
#include "shop/offers/popups/UIBaseSpecialOfferPopup.h"
#include "shop/offers/sales/UISaleNotificationContainer.h"
#include "social/inbox/UINotificationsPanel.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(SpecialOfferSO, engine::Resource);
ENGINE_TYPE(CombinedSpecialOfferSO, SpecialOfferSO);

using namespace engine;

namespace {

constexpr char Sheet[] = "SpecialOffers";

std::string Localized(const std::string& key)
{
    return Language::Get(key, Sheet);
}

Ref<UIGameWindow> TownScreen()
{
    // Without a window controller there is no town either; callers take the empty Ref as nothing
    // to hide or attach to.
    if (!UIMainController::HasInstance())
        return {};
    return UIMainController::Instance()->GetWindow(UIConstants::WINDOW_GAMEUI).As<UIGameWindow>();
}

/// The shared handle of an offer's look; the asset cache holds it, and a look made in place is kept by its maker.
engine::Asset<SpecialOfferSO> Shared(SpecialOfferSO* look, const SpecialOffer& offer)
{
    // The cached handle is used only if it points at this very look; otherwise the popup could be
    // given another look than the one that is opening it.
    if (GameController::HasInstance())
        if (const auto offers = GameController::Instance()->SpecialOffers())
            if (auto cached = offers->GetSpecialOfferSO(offer); cached.get() == look)
                return cached;
    // An aliasing shared_ptr with an empty owner: it points at the look but keeps nothing alive,
    // so the look's maker must hold it for as long as the popup uses it.
    return {std::shared_ptr<void>(), look};
}

bool UIBundleMissing()
{
    // Both tests must fail: with local resources in use, a bundle that is not held does not count
    // as missing.
    return !AssetBundlesLoader::Holding(KelpConstants::COMMON_UI_BUNDLE_NAME) &&
           !ResourceManager::GetGeneralSettings()->UseLocalResources();
}

} // namespace

void SpecialOfferSO::Describe(TypeBuilder<SpecialOfferSO>& type)
{
    ENGINE_FIELDS(type, popupName, titleTextKey, descriptionTextKey, buttonTextKey, soldOutButtonTextKey,
                  percentTextKey, saleNotificationName, saleTextKey, rewardPrefabNameTemplate);
}

void CombinedSpecialOfferSO::Describe(TypeBuilder<CombinedSpecialOfferSO>& type)
{
    // Names just the field this type adds; its parent is given in ENGINE_TYPE above.
    ENGINE_FIELDS(type, miniPackElementName);
}

bool SpecialOfferSO::ShowPopup(const std::shared_ptr<SpecialOffer>& offer, AskedBy asker)
{
    // Fetched before the town is touched, so when no popup can be had the counters stay as they
    // are.
    const Ref<UIBaseSpecialOfferPopup> popup = GetSpecialOfferPopup(offer, asker);
    if (!popup)
        return false;
    if (const Ref<UIGameWindow> town = TownScreen()) {
        town->HideHUD(true);
        // The town screen may be gone by the time the callback runs, so the Ref is tested again
        // inside. It is set before OpenWindow, so it is in place however soon the window closes.
        popup->SetCallback([town] {
            if (town)
                town->ShowHUD(false);
        });
    }
    popup->OpenWindow(offer, Shared(this, *offer));
    return true;
}

Ref<UIBaseSpecialOfferPopup> SpecialOfferSO::GetSpecialOfferPopup(const std::shared_ptr<SpecialOffer>& offer,
                                                                  AskedBy asker)
{
    if (!offer)
        return {};
    // The answer is none even though the download has just been asked for; nothing here waits for
    // it, so the caller has to try again later.
    if (UIBundleMissing()) {
        if (GameController::HasInstance())
            GameController::Instance()->TryDownloadUnloadedBundles(KelpConstants::COMMON_UI_BUNDLE_NAME);
        return {};
    }
    const Ref<SceneObject> prefab = AssetBundlesLoader::GetBundleUIPrefab(popupName, asker);
    const Ref<UIBaseSpecialOfferPopup> prefabWindow =
        prefab ? prefab->GetComponent<UIBaseSpecialOfferPopup>() : nullptr;
    if (!prefabWindow) {
        Log("SpecialOfferSO: the UI bundle has no offer popup \"{}\"", popupName);
        return {};
    }
    const Ref<UIMainController> windows = UIMainController::Instance();
    const std::string ownName = prefabWindow->nameId;
    // With a template named "Sale" and offers "a" and "b" the windows are "Salea" and "Saleb", so
    // offers that share a template still get a window each.
    const std::string windowName = ownName + offer->Id;
    // The copy takes the offer's window name; the template keeps its own.
    prefabWindow->nameId = windowName;
    Ref<UIBaseSpecialOfferPopup> popup = windows->GetWindow(windowName).As<UIBaseSpecialOfferPopup>();
    try {
        if (popup) {
            // Made before: it is used as it is.
        } else if (offer->LocationFlags == SpecialOfferLocation::DefaultOrNoLives) {
            popup = Instantiate(prefabWindow);
            popup->nameId = windowName;
            AssetReferenceUtils::LoadAssets(popup->Owner());
            // Registering the copy under windowName lets the lookup above find it on the next call
            // instead of building a second one.
            windows->AddWindow(popup);
            // With no bank window the popup is still registered and initialised, but it gets no
            // tab.
            if (const auto bank = windows->GetWindow<UIBankShopPopup>(UIBankShopPopup::NameId)) {
                bank->AddChildPopup(popup, false);
                if (bank->scrollRect)
                    bank->scrollRect->AddTab(popup->Owner());
            }
            popup->Init(offer, Shared(this, *offer));
        } else if (const Ref<UIGameWindow> town = TownScreen()) {
            // The template bears the offer's window name at this moment, which is why the copy can
            // be looked up by that name on the next line.
            town->AddChildPopup(prefabWindow);
            popup = windows->GetWindow(windowName).As<UIBaseSpecialOfferPopup>();
            if (popup) {
                AssetReferenceUtils::LoadAssets(popup->Owner());
                popup->Init(offer, Shared(this, *offer));
            }
        }
    } catch (...) {
        // Left renamed, the template would pass the name on: after offer "a", offer "b" would get
        // "Saleab" instead of "Saleb".
        prefabWindow->nameId = ownName;
        throw;
    }
    prefabWindow->nameId = ownName;
    if (!popup)
        return {};
    // Recorded on each successful call, also for a popup made only as a bank tab, so it names the
    // popup asked for last and not necessarily an open one.
    if (GameController::HasInstance())
        if (const auto offers = GameController::Instance()->SpecialOffers())
            offers->currentOfferPopupNameId = windowName;
    return popup;
}

void SpecialOfferSO::ShowNotificationItem(const std::shared_ptr<SpecialOffer>& offer)
{
    const Ref<UIGameWindow> town = TownScreen();
    if (!town || !town->notificationsPanel || !town->notificationsPanel->saleNotificationContainer)
        return;
    town->notificationsPanel->saleNotificationContainer->ShowNotification(offer);
}

Ref<SceneObject> SpecialOfferSO::GetNotificationElementPrefab() const
{
    return AssetBundlesLoader::GetNotificationElementPrefab(saleNotificationName);
}

std::string SpecialOfferSO::GetLocalizedTitleText() const
{
    return Localized(titleTextKey);
}

std::string SpecialOfferSO::GetLocalizedDescriptionText() const
{
    // An empty key means there is no description, so it skips the lookup; the other texts pass
    // their key on as it is.
    return descriptionTextKey.empty() ? "" : Localized(descriptionTextKey);
}

std::string SpecialOfferSO::GetLocalizedButtonText() const
{
    return Localized(buttonTextKey);
}

std::string SpecialOfferSO::GetLocalizedSoldOutButtonText() const
{
    return Localized(soldOutButtonTextKey);
}

std::string SpecialOfferSO::GetLocalizedPercentText() const
{
    return Localized(percentTextKey);
}

std::string SpecialOfferSO::GetLocalizedSaleText() const
{
    return Localized(saleTextKey);
}

std::string SpecialOfferSO::RewardPrefabName(const std::string& elementName) const
{
    return Format(rewardPrefabNameTemplate, elementName);
}

Ref<SceneObject> CombinedSpecialOfferSO::GetMiniPackElementPrefab() const
{
    // The popup it belongs to opens even so, without its packs.
    return AssetBundlesLoader::GetBundleUIPrefab(miniPackElementName, AskedBy::Game);
}
