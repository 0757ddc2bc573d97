/*
 * Fills a row of pooled buttons from a building's looks and follows the player's choice among
 * them. A tap stores the look as selected and previews it on the building's scene object;
 * accepting applies or buys the selected look, and declining takes the preview back. Each of these
 * ways out ends in CloseCustomizeBuildingWindow, which calls the callback and then closes. The
 * selected look and the buttons point into the building's own options, so the window holds the
 * building by shared pointer.
 */
#include "town/buildings/UICustomizeBuildingWindow.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "shop/bank/UIBankShopPopup.h"
#include "town/buildings/Building.h"
#include "town/buildings/UICustomizeBuildingElement.h"
#include "town/buildings/UICustomizeBuildingHint.h"
#include "ui/layout/UIAdvancedLayoutGroup.h"
#include "ui/windows/UIMainController.h"

using Transition = BuildingTransitionType;

ENGINE_TYPE(UICustomizeBuildingWindow, UIBaseWindow);

namespace {

/// Buttons made with the window, before any opening.
constexpr int PooledButtons = 3;

} // namespace

void UICustomizeBuildingWindow::Describe(TypeBuilder<UICustomizeBuildingWindow>& type)
{
    ENGINE_REQUIRED(type, customizeBuildingTemplate, customizeBuildingsRoot, hintElement);
    ENGINE_FIELDS(type, advancedLayoutGroup, elementsPoolContainer, declineButton, includeLockedSkins);
    ENGINE_METHODS(type, OnAcceptButtonClick, OnDeclineButtonClick, SelectBuildingSkin, CloseCustomizeBuildingWindow);
}

void UICustomizeBuildingWindow::CreateWindow()
{
    UIBaseWindow::CreateWindow();
    _elementsPool = UIPool<UICustomizeBuildingElement>(customizeBuildingTemplate, customizeBuildingsRoot, PooledButtons,
                                                       elementsPoolContainer);
}

void UICustomizeBuildingWindow::OpenCustomizeBuildingWindow(std::shared_ptr<Building> building, PopupCallback callback,
                                                            bool freeCustomization)
{
    // Among the town screen's windows this one takes the place of the others; alone, it only opens.
    if (ParentWindow)
        SwitchWindow(nameId);
    // Switching may already have made the window visible, so it is opened only if it is still
    // hidden.
    if (!IsWindowVisible())
        OpenWindow();
    _callback = std::move(callback);
    _targetBuilding = std::move(building);
    _freeCustomization = freeCustomization;
    _selectedSkin = nullptr;
    _elementsPool.DestroyAll();
    _list.clear();
    if (_targetBuilding) {
        // The current look may not be among the options, and at() would throw then. With no
        // selection, accepting only closes the window.
        _selectedSkin = _targetBuilding->SkinOptions.contains(_targetBuilding->GetCurrentBuildingSkin().Name)
                            ? &_targetBuilding->SkinOptions.at(_targetBuilding->GetCurrentBuildingSkin().Name)
                            : nullptr;
        // Taken by reference, since the buttons keep the option's address after the loop; a copy
        // would leave them with a dangling pointer.
        for (auto& [name, option] : _targetBuilding->SkinOptions) {
            if (!includeLockedSkins && option.status == Shop::Status::locked)
                continue;
            const Ref<UICustomizeBuildingElement> element = _elementsPool.Get(customizeBuildingsRoot, true);
            element->SetSkin(&option);
            element->button->onClick.Add([this, element] { OnElementClick(element); });
            _list.push_back(element);
        }
    }
    if (advancedLayoutGroup)
        advancedLayoutGroup->RebuildLayout();
    // A free choice has no decline button, yet the back key still declines and then takes the
    // default look.
    if (declineButton)
        declineButton->SetActive(!_freeCustomization);
}

void UICustomizeBuildingWindow::OpenWindow()
{
    UIBaseWindow::OpenWindow();
    // A note left from an earlier opening would otherwise stand over a button that may now show
    // another look.
    hintElement->HideHint();
}

void UICustomizeBuildingWindow::SelectBuildingSkin(int index)
{
    // The index counts listed buttons, not looks: if the first look is locked and left out, 0 taps
    // the second. Other indices are ignored. Going through the button runs the same handler as a
    // real tap.
    if (index >= 0 && index < static_cast<int>(_list.size()))
        _list[index]->button->Click();
}

void UICustomizeBuildingWindow::OnElementClick(Ref<UICustomizeBuildingElement> element)
{
    if (!element || !element->SkinOption())
        return;
    hintElement->ShowHint(element, _freeCustomization);
    _selectedSkin = element->SkinOption();
    // Only a preview: neither the state nor the building's own look changes.
    if (_targetBuilding)
        _targetBuilding->UpdateGameObjectSkin(_selectedSkin->Name, Transition::None);
}

// Applies the selected look by one of three paths: a free choice takes it at once, a purchased
// look is applied, and any other is bought first. The window closes in every case, also when the
// purchase fails.
void UICustomizeBuildingWindow::OnAcceptButtonClick()
{
    if (_targetBuilding && _selectedSkin) {
        if (_freeCustomization) {
            _targetBuilding->GetFreeCustomization(*_selectedSkin);
        } else {
            // A purchased look skips the buying call, so it is not paid for again. After a failed
            // purchase the preview comes off the building before the bank opens.
            if (!_selectedSkin->Purchased && !_targetBuilding->BuyCustomiazation(*_selectedSkin)) {
                _targetBuilding->UpdateGameObjectCurrentSkin(Transition::None);
                if (const auto bank = UIMainController::Instance()->GetWindow<UIBankShopPopup>(UIBankShopPopup::NameId))
                    bank->OpenPopup("buildings", "customization", [](const PopupCallbackParameters&) {});
            }
            // Read again after the buying attempt, so that a look marked as purchased just now is
            // applied in the same tap.
            if (_selectedSkin->Purchased)
                _targetBuilding->TryUpdateCustomization(*_selectedSkin);
        }
    }
    CloseCustomizeBuildingWindow();
}

void UICustomizeBuildingWindow::OnDeclineButtonClick()
{
    if (_targetBuilding) {
        if (_freeCustomization) {
            // The story's free choice cannot end without a look, so declining takes the default
            // one if the building has it.
            if (BuildingSkinOption* first = _targetBuilding->GetDefaultCustomizeSkin())
                _targetBuilding->GetFreeCustomization(*first);
        } else {
            _targetBuilding->UpdateGameObjectCurrentSkin(Transition::None);
        }
    }
    CloseCustomizeBuildingWindow();
}

// The callback is taken out first, so a close from within it does not call it twice. It hears
// Accepted even after a decline.
void UICustomizeBuildingWindow::CloseCustomizeBuildingWindow()
{
    if (auto callback = std::exchange(_callback, nullptr))
        callback({.CallbackType = PopupCallbackType::Accepted});
    // The base version is named because this class's own CloseWindow leads back here and would
    // recurse without end.
    UIBaseWindow::CloseWindow();
}

void UICustomizeBuildingWindow::CloseWindow()
{
    CloseCustomizeBuildingWindow();
}

void UICustomizeBuildingWindow::TryCloseWindowByEscapeButton()
{
    // The back key declines, so that a look the player only looked at does not stay on the building unpaid.
    OnDeclineButtonClick();
}
