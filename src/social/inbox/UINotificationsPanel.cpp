#include "social/inbox/UINotificationsPanel.h"

#include "engine/reflect/Describe.h"
#include "shop/offers/sales/UISaleNotificationContainer.h"

ENGINE_TYPE(UINotificationsPanel, engine::Component);

void UINotificationsPanel::Describe(TypeBuilder<UINotificationsPanel>& type)
{
    ENGINE_FIELDS(type, saleNotificationContainer);
}
