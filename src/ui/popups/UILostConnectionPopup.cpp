/*
 * Turns each kind of trouble into one call of `Open` with an icon, a message key and a button key.
 * `Open` looks up the texts, opens the base popup, and only then settles the mark and the icon.
 * Enabling the object brings back the information icon, so the order in `Open` decides which
 * picture stays. A new message needs just another short method that calls `Open`.
 */
#include "ui/popups/UILostConnectionPopup.h"

#include "content/localization/Language.h"
#include "engine/reflect/Describe.h"

namespace {

// Keys shared by most of the messages below; they are looked up in the "Common" table like the
// message keys.
constexpr char TryAgain[] = "LostConnectionPopup.TryAgain";
constexpr char Ok[] = "LostConnectionPopup.OK";

} // namespace

ENGINE_TYPE(UILostConnectionPopup, UISimplePopupWindow);

void UILostConnectionPopup::Describe(TypeBuilder<UILostConnectionPopup>& type)
{
    ENGINE_REQUIRED(type, wifiIcon, infoIcon);
    ENGINE_FIELDS(type, unlabelledMark);
}

void UILostConnectionPopup::Open(PopupCallback callback, Icon icon, const std::string& titleKey,
                                 const std::string& buttonKey)
{
    // An empty button key is not looked up; it passes an empty label on to the base popup.
    OpenPopup(std::move(callback), Language::Get(titleKey, "Common"),
              buttonKey.empty() ? "" : Language::Get(buttonKey, "Common"));
    // The mark is optional, and is switched both ways at each opening so that it doesn't linger
    // from an earlier message without a label.
    if (unlabelledMark)
        unlabelledMark->SetActive(buttonKey.empty());
    // After the opening, because being enabled resets the picture.
    if (icon != Icon::Unchanged)
        ShowIcon(icon);
}

void UILostConnectionPopup::ShowIcon(Icon icon)
{
    // Exactly one of the two icons is on afterwards. `Unchanged` would count as information here,
    // which is why `Open` filters it out first.
    wifiIcon->SetActive(icon == Icon::Network);
    infoIcon->SetActive(icon != Icon::Network);
}

void UILostConnectionPopup::OpenPopupCheckConnection(PopupCallback callback)
{
    engine::Log("OpenPopupCheckConnection");
    Open(std::move(callback), Icon::Network, "LostConnectionPopup.CheckConnection", TryAgain);
}

void UILostConnectionPopup::OpenPopupCheckConnectionFB(PopupCallback callback)
{
    // Shares the network icon with the plain connection message, but its button says OK instead of
    // offering another try.
    Open(std::move(callback), Icon::Network, "LostConnectionPopup.CheckConnectionFB", Ok);
}

void UILostConnectionPopup::OpenPopupFacebookLinkFailed(PopupCallback callback)
{
    Open(std::move(callback), Icon::Information, "LostConnectionPopup.FacebookLinkFailed", Ok);
}

void UILostConnectionPopup::OpenPopupFirstLoad(PopupCallback callback)
{
    // With `Unchanged` the icon is whatever the opening left: the information icon if the object
    // was just enabled, or the previous one if it was already showing.
    Open(std::move(callback), Icon::Unchanged, "LostConnectionPopup.FirstLoad", TryAgain);
}

void UILostConnectionPopup::OpenServerError(PopupCallback callback)
{
    Open(std::move(callback), Icon::Information, "LostConnectionPopup.serverError", TryAgain);
}

void UILostConnectionPopup::OpenPopupUserInvalid(PopupCallback callback)
{
    Open(std::move(callback), Icon::Information, "LostConnectionPopup.userMissing", TryAgain);
}

void UILostConnectionPopup::OpenHasInputUserCode(PopupCallback callback)
{
    Open(std::move(callback), Icon::Information, "LostConnectionPopup.codeUsed", TryAgain);
}

void UILostConnectionPopup::OpenPopupUserSelf(PopupCallback callback)
{
    Open(std::move(callback), Icon::Information, "LostConnectionPopup.selfCodeError", TryAgain);
}

void UILostConnectionPopup::OpenPopupEmptyCode(PopupCallback callback)
{
    Open(std::move(callback), Icon::Information, "LostConnectionPopup.emptyCode", TryAgain);
}

void UILostConnectionPopup::OpenPopupCoinsNotEnough(PopupCallback callback)
{
    Open(std::move(callback), Icon::Information, "LostConnectionPopup.limitedCoins", Ok);
}

void UILostConnectionPopup::OpenPopupConfirmStr(PopupCallback callback)
{
    Open(std::move(callback), Icon::Information, "LostConnectionPopup.inputString", Ok);
}

void UILostConnectionPopup::OpenPopupReStartGameHint(PopupCallback callback)
{
    // Takes the general OK label rather than this popup's own key.
    Open(std::move(callback), Icon::Unchanged, "LostConnectionPopup.success", "Button.OK");
}

void UILostConnectionPopup::OpenPopupDownloadToContinueGame(PopupCallback callback)
{
    Open(std::move(callback), Icon::Unchanged, "LostConnectionPopup.connectNetwork", Ok);
}

void UILostConnectionPopup::OpenPopupFailedToGetAd(PopupCallback callback)
{
    // The one message without a button label, so it is the case in which `unlabelledMark` shows.
    Open(std::move(callback), Icon::Information, "FailedToGetAdPopup.WatchingFailed", "");
}

void UILostConnectionPopup::OpenPopupWaitForIAPInitialized(PopupCallback callback)
{
    Open(std::move(callback), Icon::Information, "LostConnectionPopup.IAPInitFailed", Ok);
}

void UILostConnectionPopup::OpenPopupSomethingWentWrong(PopupCallback callback)
{
    Open(std::move(callback), Icon::Information, "LostConnectionPopup.SomethingWentWrong", Ok);
}

void UILostConnectionPopup::OpenPopupiAPNotAllowed(PopupCallback callback)
{
    Open(std::move(callback), Icon::Information, "LostConnectionPopup.iAPNotAllowed", Ok);
}

void UILostConnectionPopup::OpenPopupBankUnavailable(PopupCallback callback)
{
    Open(std::move(callback), Icon::Information, "LostConnectionPopup.BankUnavailable", Ok);
}

void UILostConnectionPopup::OpenPopupMissingForNDaysTooltip(PopupCallback callback)
{
    // Both the message and the button have keys of their own here.
    Open(std::move(callback), Icon::Information, "MissingForNDaysPopup.Tooltip", "MissingForNDaysPopup.Tooltip.Button");
}

void UILostConnectionPopup::OpenPopupDiskFullTooltip(PopupCallback callback)
{
    Open(std::move(callback), Icon::Information, "DiskFullPopup.Desctiption", Ok);
}
