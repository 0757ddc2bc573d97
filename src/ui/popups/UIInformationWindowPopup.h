#pragma once

#include "ui/UiFwd.h"
#include "ui/windows/UIPopupWindow.h"

/// A line of text that floats up and closes by itself: `SetData`, then `OpenWindow`.
class UIInformationWindowPopup : public UIPopupWindow {
public:
    static constexpr char NameId[] = "InformationTextPopup";

    static void Describe(TypeBuilder<UIInformationWindowPopup>& type);

    void SetData(const std::string& text);
    void OpenWindow() override;
    void CloseWindow() override;

private:
    Ref<engine::Text> Description;
};
