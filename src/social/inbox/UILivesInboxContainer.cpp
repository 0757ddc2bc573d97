#include "social/inbox/UILivesInboxContainer.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "social/inbox/UIGiftRequestItem.h"
#include "social/inbox/UILivesInboxPopup.h"

using namespace engine;
using Type = RequestInfo::RequestType;

ENGINE_TYPE(UILivesInboxContainer, Component);

void UILivesInboxContainer::Describe(TypeBuilder<UILivesInboxContainer>& type)
{
    DescribeContainer(type);
    ENGINE_FIELDS(type, requestItem, requestItemClan, giftItemInGame, giftItemForInvitingFriend);
}

std::string UILivesInboxContainer::GetKey(const std::shared_ptr<RequestInfo>& origin) const
{
    return std::to_string(reinterpret_cast<std::uintptr_t>(origin.get()));
}

Ref<UIRequestItem> UILivesInboxContainer::Add(const std::shared_ptr<RequestInfo>& origin)
{
    const Ref<UIRequestItem> row = UIContainer::Add(origin);
    row->InboxContainer = Ref(this);
    return row;
}

Ref<UIRequestItem> UILivesInboxContainer::TemplateOf(const RequestInfo& entry, bool local) const
{
    switch (entry.Type) {
    case Type::FriendListAskMeForHelp:
    case Type::FriendListSendToMe:
        // What the game queued itself is a gift of a pack, and shows as that gift.
        return local && giftItemInGame ? Ref<UIRequestItem>(giftItemInGame) : requestItem;
    case Type::ClanSendToMe: return requestItemClan;
    case Type::SysReward: return giftItemInGame;
    case Type::InviteGift: return giftItemForInvitingFriend;
    // A clan member's request is answered in the clan's chat, and has no row here.
    case Type::ClanRequest: return nullptr;
    }
    // A kind that this game does not know, say from a save of a later version, gets no row rather than a wrong one.
    return nullptr;
}

void UILivesInboxContainer::UpdateContainer(const std::vector<std::shared_ptr<RequestInfo>>& list)
{
    ClearContainer();
    for (const std::shared_ptr<RequestInfo>& entry : list) {
        elementTemplate = TemplateOf(*entry, UILivesInboxPopup::IsLocalEntry(entry));
        if (elementTemplate)
            Add(entry);
        else
            Log("The inbox has no row for an entry of kind {}", static_cast<int>(entry->Type));
    }
    if (const Ref<UILivesInboxPopup> inbox = Owner()->GetComponentInParent<UILivesInboxPopup>())
        if (inbox->NoMailsHintContent && inbox->NoMailsHintContent->Owner()->Parent())
            inbox->NoMailsHintContent->Owner()->Parent()->SetActive(IsEmpty());
}

void UILivesInboxContainer::ClearContainer()
{
    Clear();
}
