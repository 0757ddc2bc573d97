/*
 * Shows a short text that closes on a timer. `SetData` hands over the text and prepares the
 * animation, `OpenWindow` centres the popup, starts the animation and sets the timer, and
 * `CloseWindow` clears the text. The animation component must sit on the same object.
 */
#include "ui/popups/UIInformationWindowPopup.h"

#include "core/InvokeHelper.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/effects/ExplainAnmation.h"

using namespace engine;

namespace {
constexpr float ShownSeconds = 2;
}

ENGINE_TYPE(UIInformationWindowPopup, UIPopupWindow);

void UIInformationWindowPopup::Describe(TypeBuilder<UIInformationWindowPopup>& type)
{
    ENGINE_REQUIRED(type, Description);
}

void UIInformationWindowPopup::SetData(const std::string& text)
{
    Log("UIInformationWindowPopup  = {}", text);
    Description->SetText(text);
    GetComponent<ExplainAnmation>()->SetData();
}

void UIInformationWindowPopup::OpenWindow()
{
    // The canvas follows its camera, so its middle is not always the world's origin.
    RectTransform::Of(Owner()).SetAnchoredPosition(Vec2(0));
    UIPopupWindow::OpenWindow();
    GetComponent<ExplainAnmation>()->ExplainAnimation();
    InvokeHelper::Invoke(
        [self = Ref(this)] {
            // The popup may be destroyed within the two seconds, so the reference is tested before
            // use.
            if (self)
                self->CloseWindow();
        },
        ShownSeconds);
}

void UIInformationWindowPopup::CloseWindow()
{
    Description->SetText("");
    UIPopupWindow::CloseWindow();
}
