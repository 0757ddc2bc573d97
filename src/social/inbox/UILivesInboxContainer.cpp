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

void UILivesInboxContainer::UpdateContainer(const std::vector<std::shared_ptr<RequestInfo>>& list)
{
    ClearContainer();
    for (const std::shared_ptr<RequestInfo>& entry : list) {
        switch (entry->Type) {
        case Type::FriendListAskMeForHelp:
        case Type::FriendListSendToMe:
            // What the game queued itself is a gift of a pack, and shows as that gift.
            elementTemplate = UILivesInboxPopup::IsLocalEntry(entry) && giftItemInGame
                                  ? Ref<UIRequestItem>(giftItemInGame)
                                  : requestItem;
            break;
        case Type::ClanSendToMe: elementTemplate = requestItemClan; break;
        case Type::SysReward: elementTemplate = giftItemInGame; break;
        case Type::InviteGift: elementTemplate = giftItemForInvitingFriend; break;
        case Type::ClanRequest: break;
        }
        if (elementTemplate)
            Add(entry);
    }
    if (const Ref<UILivesInboxPopup> inbox = Owner()->GetComponentInParent<UILivesInboxPopup>())
        if (inbox->NoMailsHintContent && inbox->NoMailsHintContent->Owner()->Parent())
            inbox->NoMailsHintContent->Owner()->Parent()->SetActive(list.empty());
}

void UILivesInboxContainer::ClearContainer()
{
    Clear();
}
