#include "game/screens/UIGameWindow.h"

#include "content/references/BundleUI.h"
#include "core/Pending.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "ui/currency/UICurrencyController.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(UIGameWindow, UISimpleWindow);

void UIGameWindow::Describe(TypeBuilder<UIGameWindow>& type)
{
    ENGINE_FIELDS(type, currencyController, infinityLivesIcon, LevelButtonHitPoint, RewardItemStartPointObj,
                  UIStarContainer);
}

void UIGameWindow::TryCloseWindowByEscapeButton()
{
    UIMainController::Instance()->ShowQuitGameWindow();
}

void UIGameWindow::AddUIBaseWindowToDict(Ref<UIBaseWindow> window)
{
    if (std::ranges::find(_childPopups, window) != _childPopups.end())
        return;
    window->Owner()->SetParent(ContainerForPopups, Keep::Local);
    _childPopups.push_back(window);
    window->ParentWindow = this;
}

Ref<UIBaseWindow> UIGameWindow::LoadBundleUI(const std::string&)
{
    Pending();
    return {};
}

void UIGameWindow::OnStartMatch3ButtonClick()
{
    Pending();
}

void UIGameWindow::OnStartMatch3ButtonClick(Match3Type, const std::string&)
{
    Pending();
}

void UIGameWindow::OnCurrencyButtonClick(SoftCurrencyType)
{
    Pending();
}

UIGameWindow::UIGameWindow() = default;
UIGameWindow::~UIGameWindow() = default;
void UIGameWindow::OnStart()
{
    Pending();
}
void UIGameWindow::LateUpdate()
{
    Pending();
}
void UIGameWindow::OnDestroy()
{
    Pending();
}
void UIGameWindow::CreateWindow()
{
    UISimpleWindow::CreateWindow();
}
void UIGameWindow::AnimationsCompleted()
{
    Pending();
}
void UIGameWindow::UpdateHeartsCount()
{
    Pending();
}
void UIGameWindow::SetupLevelButton()
{
    Pending();
}
void UIGameWindow::ShowHUDElements()
{
    Pending();
}
void UIGameWindow::HideHUDElements()
{
    Pending();
}
