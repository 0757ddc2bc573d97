#pragma once

#include "ui/windows/UIPopupWindow.h"

struct AlertPopupParameters;

namespace engine {
class Button;
class Image;
class HorizontalLayout;
class Sprite;
class Text;
} // namespace engine

/// The founder composes the clan's badge from three strips of choices: the camp's frame, the background and the
/// icon. Each strip picks the entry that stands under its left edge; accepting reports the badge text.
class PopClanBadgeSelect : public UIPopupWindow {
public:
    static constexpr char NameId[] = "PopClanBadgeSelect";
    /// The width of one entry of each strip.
    static constexpr float BackStep = 173, FrontStep = 153, CampStep = 160;

    static void Describe(TypeBuilder<PopClanBadgeSelect>& type);

    /// An empty text draws each number at random.
    void SetData(const std::string& badge);
    using UIPopupWindow::OpenPopup;
    /// Opens at once; the alert's parameters are not used.
    void OpenPopup(PopupCallback callback, const AlertPopupParameters& parameters);
    using UIPopupWindow::CloseWindow;
    void CloseWindow() override { UIPopupWindow::CloseWindow(); }
    void TryCloseWindowByEscapeButton() override { OnSkipButtonClick(); }

    void OnClickBackImage(int index);
    void OnClickFrontImage(int index);
    void OnClickCampImage(int index);
    void onBadgeBackScrollChange();
    void onBadgeFrontScrollChange();
    void onBadgeCampScrollChange();
    void OnAcceptButtonClick();
    void OnDenyButtonClick();
    void OnSkipButtonClick();

    std::string BadgeText() const;
    int BackIndex() const { return _clanBadgeBGIndex; }
    int FrontIndex() const { return _clanBadgeIconIndex; }
    int CampIndex() const { return _clanBadgeCampIndex; }

private:
    static void MoveStrip(Ref<SceneObject> strip, int index, float step);
    /// The entry under the strip's position, if it is another that the list has.
    void PickByPosition(Ref<SceneObject> strip, float step, const std::vector<Asset<engine::Sprite>>& sprites,
                        int& number, Ref<engine::Image> preview);
    void ShowPreview();

    int _clanBadgeBGIndex = 1;
    int _clanBadgeIconIndex = 1;
    int _clanBadgeCampIndex = 1;
    Ref<SceneObject> _bgPos, _frontPos, _campPos;
    Ref<engine::HorizontalLayout> _bgContent, _frontContent, _campContent;
    Ref<engine::Image> _clanBadgeBGSP, _clanBadgeIconSP, _clanbadgeCamp;
    Ref<engine::Text> Title, Description, Accept, Deny;
    Ref<engine::Button> ButtonAccept, ButtonDeny;
};
