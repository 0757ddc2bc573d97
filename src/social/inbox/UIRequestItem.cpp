/*
 * Fills an inbox row from its entry and hands the player's tap back to that entry. The entry's
 * type picks a `RowLook` from a fixed table, which decides the arrow and the texts, and `ShowText`
 * writes each text. Taps are passed on only while the row is interactable, so whoever handles one
 * can lock the row with `SetInteractable` while it waits.
 */
#include "social/inbox/UIRequestItem.h"

#include "content/localization/Language.h"
#include "content/localization/TMPLocalize.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/inbox/UILivesInboxContainer.h"

using namespace engine;

ENGINE_TYPE(UIRequestItem, Component);

namespace {

constexpr char Sheet[] = "Facebook";

struct RowLook {
    RequestInfo::RequestType type;
    // Used as the local scale: a y of -1 flips the arrow's picture, 1 leaves it as drawn.
    Vec3 arrow;
    // Null for a type whose subject is the sender's tag instead of a localized text.
    const char* subjectKey;
    const char* bodyKey;
};

using Type = RequestInfo::RequestType;
// Arrows point up for what the player sends, down for what they get.
constexpr RowLook Looks[] = {
    {Type::FriendListAskMeForHelp, {1, -1, 1}, "LivesInbox.ItemSendLabel", "Facebook.mailask"},
    {Type::FriendListSendToMe, {1, 1, 1}, "LivesInbox.ItemAcceptLabel", "Facebook.mailsend"},
    {Type::ClanSendToMe, {1, 1, 1}, nullptr, "LivesInboxFromClan.ItemAcceptLabelDesc"},
    {Type::InviteGift, {1, -1, 1}, "LivesInbox.ItemSendLabel", "LivesInbox.ItemAcceptLabelDesc"},
};

} // namespace

void UIRequestItem::Describe(TypeBuilder<UIRequestItem>& type)
{
    ENGINE_FIELDS(type, InboxContainer, iconImage, arrowIconImage, MailSubject, SenderName, MailBody, canvasGroup,
                  waitIcon);
    type.Method("OnButtonClick", &UIRequestItem::OnButtonClick);
}

void UIRequestItem::OnOriginSet()
{
    if (!_origin)
        return;
    const std::string firstName = _origin->Sender ? _origin->Sender->FirstName : "";
    ShowText(SenderName, firstName);
    // A type without a row in `Looks` gets the sender's name and nothing more: arrow, subject and
    // body stay as they were.
    const auto look = std::ranges::find(Looks, _origin->Type, &RowLook::type);
    if (look == std::end(Looks))
        return;
    if (arrowIconImage)
        arrowIconImage->Owner()->SetLocalScale(look->arrow);
    // A clan row names the member by their tag, shown as it is.
    ShowText(MailSubject, look->subjectKey ? Language::Get(look->subjectKey, Sheet)
                                           : (_origin->Sender ? _origin->Sender->UserTag : ""));
    // The sheets keep no leading spaces, so the name and what follows are joined here.
    const bool named = _origin->Type != Type::ClanSendToMe && !firstName.empty();
    ShowText(MailBody, (named ? firstName + " " : "") + Language::Get(look->bodyKey, Sheet));
}

void UIRequestItem::ShowText(const Ref<Text>& text, const std::string& value)
{
    if (!text)
        return;
    // The localizer goes before the text is set, so it can't write its own text over the value.
    if (const Ref<TMPLocalize> localize = text->Owner()->GetComponent<TMPLocalize>())
        DestroyImmediately(localize);
    text->SetText(value);
}

void UIRequestItem::OnButtonClick()
{
    if (!interactable || !_origin || !_origin->OnItemClick)
        return;
    _origin->OnItemClick(Ref(this));
}

void UIRequestItem::SetInteractable(bool value)
{
    interactable = value;
    if (canvasGroup) {
        canvasGroup->interactable = value;
        canvasGroup->alpha = value ? 1 : NOT_INTERACTABLE_ALPHA;
    }
    if (waitIcon)
        waitIcon->SetActive(!value);
}
