#pragma once

#include "player/save/BaseData.h"
#include "shop/iap/IAPHistory.h"

/// The save's section for the purchase history.
class IAPData : public BaseData {
public:
    static void Describe(engine::TypeBuilder<IAPData>& type);

    ::IAPHistory IAPHistory;
};
