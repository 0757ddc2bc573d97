/*
 * Closes and opens two blinds by tweening the anchors of their inner edges, and shows a caption
 * once they are shut. Show starts from fully open blinds, while Hide starts from wherever they
 * stand and switches the screen off at the end. Both share two tween handles, so each stops the
 * earlier moves before it starts its own.
 */
#include "cutscenes/blackout/UIBlackoutScreen.h"

#include "audio/AudioManager.h"
#include "content/localization/Language.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

ENGINE_TYPE(UIBlackoutScreen, Component);

namespace {

constexpr char CloseSound[] = "blindsclose";
constexpr char OpenSound[] = "blindsopen";

} // namespace

void UIBlackoutScreen::Describe(TypeBuilder<UIBlackoutScreen>& type)
{
    ENGINE_REQUIRED(type, textElement, bottomBlind, topBlind);
    ENGINE_FIELDS(type, animDuration);
}

void UIBlackoutScreen::Show(const std::string& textKey)
{
    Owner()->SetActive(true);
    _opening = false;
    if (textKey.empty()) {
        textElement->SetText("");
    } else {
        textElement->Owner()->SetActive(false);
        textElement->SetText(Language::Get(textKey, "Dialogues"));
    }
    StopBlinds();
    PlayUiSound(CloseSound);
    // Anchors run from 0 at the bottom to 1 at the top. This edge drops from 1 to 0.45 while the
    // other rises from 0 to 0.55, so a tenth of the height is covered twice and no slit stays
    // open.
    topBlind->SetAnchorMin({0, 1});
    _topBlindTween = Tweens::AnchorMin(topBlind, {0, TopBlindClosed}, animDuration);
    bottomBlind->SetAnchorMax({1, 0});
    // Both moves last equally long, so the end of this one stands for both.
    _topTweener = Tweens::AnchorMax(bottomBlind, {1, BottomBlindClosed}, animDuration).OnComplete([self = Ref(this)] {
        if (self)
            self->ShowCaption();
    });
}

void UIBlackoutScreen::Hide()
{
    textElement->Owner()->SetActive(false);
    // The closing moves would fight the opening ones over the same edges.
    StopBlinds();
    _opening = true;
    PlayUiSound(OpenSound);
    _topBlindTween = Tweens::AnchorMin(topBlind, {0, 1}, animDuration);
    _topTweener = Tweens::AnchorMax(bottomBlind, {1, 0}, animDuration).OnComplete([self = Ref(this)] {
        if (self) {
            self->_opening = false;
            self->Owner()->SetActive(false);
        }
    });
}

void UIBlackoutScreen::StopBlinds()
{
    _topBlindTween.Kill();
    _topTweener.Kill();
}

void UIBlackoutScreen::ShowCaption()
{
    if (!textElement->GetText().empty())
        textElement->Owner()->SetActive(true);
}
