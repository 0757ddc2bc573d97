/*
 * Shows download progress as text while the window is open: opening it starts an updater that
 * rewrites the text, and closing it stops that updater.
 */
#include "content/locations/UIBundlesLoadingScreen.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "town/buildings/LocationController.h"
#include "ui/widgets/UIUpdater.h"

ENGINE_TYPE(UIBundlesLoadingScreen, UIBaseWindow);

void UIBundlesLoadingScreen::Describe(engine::TypeBuilder<UIBundlesLoadingScreen>& type)
{
    ENGINE_REQUIRED(type, progressTextElement, progressTextUpdater);
}

void UIBundlesLoadingScreen::OpenWindow()
{
    UIBaseWindow::OpenWindow();
    // The text is left as it is while the game controller or its location controller does not
    // exist, since the updater may run before both are there.
    const auto showProgress = [this] {
        if (GameController::HasInstance() && GameController::Instance()->Locations())
            progressTextElement->SetText(GameController::Instance()->Locations()->GetLoadingProgressString());
    };
    progressTextUpdater->StartUpdater(showProgress, 0);
}

void UIBundlesLoadingScreen::CloseWindow()
{
    UIBaseWindow::CloseWindow();
    progressTextUpdater->StopUpdater();
}
