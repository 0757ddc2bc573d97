#pragma once

#include "core/MonoSingleton.h"
#include "core/Pending.h"
#include "server/records/StateRecords.h"

/// Store purchases, and their validation by the game server.
class IapController : public MonoSingleton<IapController> {
public:
    void ValidateNextStorePurchase() { Pending(); }
    std::vector<std::string> GrantedFacebookPaymentIds() const
    {
        Pending();
        return {};
    }
    void ConsumeFacebookPayments() { Pending(); }
    void ReceiveFacebookPayments(const std::vector<PaymentsData>&) { Pending(); }
};
