/*
 * Composes a clan badge from three numbers, which the strips, the preview and the badge text
 * share. Clicking an entry only moves its strip; the scroll handlers read the strip's position
 * back into the number and swap the preview sprite. The numbers count from 1 while strip positions
 * count from 0, hence the shifts by one between them. Accepting hands the composed text to the
 * popup's callback.
 */
#include "social/clans/PopClanBadgeSelect.h"

#include "audio/AudioManager.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LinearLayout.h"
#include "social/KelpSocialController.h"
#include "social/clans/ClanBadgeView.h"
#include "ui/popups/UIAlertWindowPopup.h"

#include <cmath>

using namespace engine;

namespace {

/// Half an entry and a little: a strip dragged most of the way to the next entry picks that one.
constexpr float PickSlack = 80;

void Click()
{
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->PlayDefaultUISound(AudioClipType::DefaultClick);
}

} // namespace

ENGINE_TYPE(PopClanBadgeSelect, UIPopupWindow);

void PopClanBadgeSelect::Describe(TypeBuilder<PopClanBadgeSelect>& type)
{
    ENGINE_REQUIRED(type, _bgPos, _frontPos, _campPos, _clanBadgeBGSP, _clanBadgeIconSP, _clanbadgeCamp);
    ENGINE_FIELDS(type, _bgContent, _frontContent, _campContent, Title, Description, Accept, Deny, ButtonAccept,
                  ButtonDeny);
    ENGINE_METHODS(type, OnClickBackImage, OnClickFrontImage, OnClickCampImage, onBadgeBackScrollChange,
                   onBadgeFrontScrollChange, onBadgeCampScrollChange, OnAcceptButtonClick, OnDenyButtonClick,
                   OnSkipButtonClick);
}

void PopClanBadgeSelect::SetData(const std::string& badge)
{
    const ClanBadgeView::Parts parts = badge.empty() ? ClanBadgeView::Random() : ClanBadgeView::Read(badge);
    // All three numbers are stored before any strip moves. A scroll handler that runs during a
    // move then works out the number already held and changes nothing.
    _clanBadgeCampIndex = parts.camp;
    _clanBadgeBGIndex = parts.background;
    _clanBadgeIconIndex = parts.icon;
    OnClickBackImage(_clanBadgeBGIndex - 1);
    OnClickFrontImage(_clanBadgeIconIndex - 1);
    OnClickCampImage(_clanBadgeCampIndex - 1);
    // Strips placed at the stored numbers cause no pick, and so no sprite change, which is why the
    // preview is drawn here.
    ShowPreview();
}

void PopClanBadgeSelect::OpenPopup(PopupCallback callback, const AlertPopupParameters& /*parameters*/)
{
    UIPopupWindow::OpenPopup(std::move(callback), false);
}

// Brings the entry, counted from 0, to the window's left edge: entry 2 of the back strip, with a
// step of 173, puts the strip at x = -346. A strip without a RectTransform moves by its local
// position and keeps its height.
void PopClanBadgeSelect::MoveStrip(Ref<SceneObject> strip, int index, float step)
{
    Click();
    // A strip's place is that of its left edge against the left edge of its window.
    if (const Ref<RectTransform> rect = strip->GetComponent<RectTransform>())
        rect->SetAnchoredX(static_cast<float>(index) * -step);
    else
        strip->SetLocalPosition({static_cast<float>(index) * -step, strip->LocalPosition().y, 0});
}

void PopClanBadgeSelect::OnClickBackImage(int index)
{
    MoveStrip(_bgPos, index, BackStep);
}

void PopClanBadgeSelect::OnClickFrontImage(int index)
{
    MoveStrip(_frontPos, index, FrontStep);
}

void PopClanBadgeSelect::OnClickCampImage(int index)
{
    MoveStrip(_campPos, index, CampStep);
}

void PopClanBadgeSelect::PickByPosition(Ref<SceneObject> strip, float step, const std::vector<Asset<Sprite>>& sprites,
                                        int& number, Ref<Image> preview)
{
    const Ref<RectTransform> rect = strip->GetComponent<RectTransform>();
    const float x = rect ? rect->AnchoredPosition().x : strip->LocalPosition().x;
    // The slack makes the pick change before the strip has gone a full step. On the back strip, x
    // = -92 gives 172, and 172 / 173 + 1 is entry 1; x = -93 gives 173 and so entry 2.
    const int travelled = static_cast<int>(std::abs(x) + PickSlack);
    const int picked = travelled / static_cast<int>(step) + 1;
    // The pick is at least 1, so sprite 0 is never chosen here, and a strip dragged past the last
    // sprite keeps its number. Leaving early on an unchanged number keeps small scroll movements
    // from clicking each time.
    if (picked >= std::ssize(sprites) || picked == number)
        return;
    number = picked;
    preview->SetSprite(sprites[picked]);
    Click();
}

void PopClanBadgeSelect::onBadgeBackScrollChange()
{
    PickByPosition(_bgPos, BackStep, KelpSocialController::Instance()->ClanBadgeBGSprites, _clanBadgeBGIndex,
                   _clanBadgeBGSP);
}

void PopClanBadgeSelect::onBadgeFrontScrollChange()
{
    PickByPosition(_frontPos, FrontStep, KelpSocialController::Instance()->ClanBadgeIconSprites, _clanBadgeIconIndex,
                   _clanBadgeIconSP);
}

void PopClanBadgeSelect::onBadgeCampScrollChange()
{
    PickByPosition(_campPos, CampStep, KelpSocialController::Instance()->ClanBadgeCampSprites, _clanBadgeCampIndex,
                   _clanbadgeCamp);
}

void PopClanBadgeSelect::ShowPreview()
{
    ClanBadgeView::Draw(ClanBadgeView::Parts{_clanBadgeCampIndex, _clanBadgeBGIndex, _clanBadgeIconIndex},
                        _clanbadgeCamp, _clanBadgeBGSP, _clanBadgeIconSP);
}

std::string PopClanBadgeSelect::BadgeText() const
{
    return ClanBadgeView::Write(ClanBadgeView::Parts{_clanBadgeCampIndex, _clanBadgeBGIndex, _clanBadgeIconIndex});
}

void PopClanBadgeSelect::OnAcceptButtonClick()
{
    // Only this result carries a badge text; denying and skipping report just their type.
    CloseWindow({PopupCallbackType::Accepted, BadgeText()});
}

void PopClanBadgeSelect::OnDenyButtonClick()
{
    CloseWindow({PopupCallbackType::Denied});
}

void PopClanBadgeSelect::OnSkipButtonClick()
{
    // The escape button ends here too, so it reports Skip and not Denied.
    CloseWindow({PopupCallbackType::Skip});
}
