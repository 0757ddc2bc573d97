#pragma once

#include "social/inbox/UIRequestItem.h"
#include "ui/containers/UIContainer.h"

class UIGiftRequestItem;

/// The rows of the lives inbox, one for each entry, each made from the template of the entry's kind.
class UILivesInboxContainer : public UIContainer<UIRequestItem, std::shared_ptr<RequestInfo>> {
public:
    static void Describe(TypeBuilder<UILivesInboxContainer>& type);

    /// Each entry object has its own row.
    std::string GetKey(const std::shared_ptr<RequestInfo>& origin) const override;
    Ref<UIRequestItem> Add(const std::shared_ptr<RequestInfo>& origin) override;
    /// Shows these entries in this order, leaving out those of kinds without a row; the empty-inbox hint shows exactly
    /// when no row does.
    void UpdateContainer(const std::vector<std::shared_ptr<RequestInfo>>& list);
    void ClearContainer();
    /// The row template of the entry's kind; null for a kind that has none.
    Ref<UIRequestItem> TemplateOf(const RequestInfo& entry, bool local) const;

    Ref<UIRequestItem> requestItem;
    Ref<UIRequestItem> requestItemClan;
    Ref<UIGiftRequestItem> giftItemInGame;
    Ref<UIGiftRequestItem> giftItemForInvitingFriend;
};
