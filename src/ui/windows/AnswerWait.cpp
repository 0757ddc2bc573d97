#include "ui/windows/AnswerWait.h"

#include "ui/windows/UIBaseWindow.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

namespace {

/// The window that the holders keep open; the count goes with it, so that a window made anew starts unheld.
Ref<UIBaseWindow> shown;
int holders = 0;

} // namespace

void AnswerWait::Hold()
{
    if (!shown) {
        holders = 0;
        if (UIMainController::HasInstance())
            shown = UIMainController::Instance()->GetWindow<UIBaseWindow>(UIConstants::WINDOW_ANSWER_WAIT);
    }
    ++holders;
    if (shown && !shown->IsWindowVisible())
        shown->OpenWindow();
}

void AnswerWait::Release()
{
    if (!shown || holders == 0 || --holders > 0)
        return;
    if (shown->IsWindowVisible())
        shown->CloseWindow();
}

bool AnswerWait::Shows()
{
    return shown && shown->IsWindowVisible();
}
