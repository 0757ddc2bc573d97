/*
 * Builds player segments from JSON and decides from the stored purchase history whether the player
 * fits one now. The "isDepositor" flag picks the class, whose own InitByJSON then reads the bounds
 * that its IsActive compares.
 */
#include "shop/offers/OfferSegment.h"

#include "engine/data/Json.h"
#include "player/StorageController.h"
#include "shop/iap/IAPHistory.h"

using namespace engine;

namespace {

/// A deposit of no recorded value counts as the smallest price.
constexpr float SmallestPrice = 0.99f;

float OrSmallest(float value)
{
    return value == 0 ? SmallestPrice : value;
}

} // namespace

std::shared_ptr<OfferSegment> OfferSegment::CreateSegmentByJSON(const Json& json)
{
    std::shared_ptr<OfferSegment> segment;
    if (json["isDepositor"].AsBool())
        segment = std::make_shared<DepositorSegment>();
    else
        segment = std::make_shared<NonDepositorSegment>();
    // The call is virtual, so the chosen class reads its own bounds after the shared id.
    segment->InitByJSON(json);
    return segment;
}

void OfferSegment::InitByJSON(const Json& json)
{
    Id = json["id"].AsString();
}

const IAPHistory& OfferSegment::IAPHistory()
{
    return StorageController::Instance()->IAPHistory();
}

void DepositorSegment::InitByJSON(const Json& json)
{
    OfferSegment::InitByJSON(json);
    LastDepositTimeMin = json["ldtmin"].AsInt();
    LastDepositTimeMax = json["ldtmax"].AsInt();
    LastDepositValueMin = json["ldvmin"].AsFloat();
    LastDepositValueMax = json["ldvmax"].AsFloat();
    MaxDepositValueMin = json["mdvmin"].AsFloat();
    MaxDepositValueMax = json["mdvmax"].AsFloat();
}

// All three ranges must fit. A deposit recorded as 0 is compared as 0.99, so it passes bounds of 0
// to 5 but fails bounds of 1 to 5.
bool DepositorSegment::IsActive() const
{
    const ::IAPHistory& history = IAPHistory();
    if (!history.IsDepositor())
        return false;
    const int days = history.GetDaysWithoutPurchase();
    if (days < LastDepositTimeMin || days > LastDepositTimeMax)
        return false;
    const float last = OrSmallest(history.LastDepositValue);
    if (last < LastDepositValueMin || last >= LastDepositValueMax)
        return false;
    const float largest = OrSmallest(history.MaxDepositValue);
    return largest >= MaxDepositValueMin && largest < MaxDepositValueMax;
}

void NonDepositorSegment::InitByJSON(const Json& json)
{
    OfferSegment::InitByJSON(json);
    RegTimeMin = json["regmin"].AsInt();
    RegTimeMax = json["regmax"].AsInt();
}

// Both ends are inclusive: bounds of 2 and 4 accept days 2, 3 and 4. With "regmax" missing, nobody
// fits after day 0.
bool NonDepositorSegment::IsActive() const
{
    const ::IAPHistory& history = IAPHistory();
    const int days = history.GetDaysWithoutPurchase();
    return !history.IsDepositor() && days >= RegTimeMin && days <= RegTimeMax;
}
