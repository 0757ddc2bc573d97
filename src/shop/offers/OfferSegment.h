#pragma once

#include <memory>
#include <string>

class IAPHistory;

namespace engine {
class Json;
}

/// A group of players by their purchases, which an offer may be kept for. Every question reads the purchase history
/// afresh.
class OfferSegment {
public:
    virtual ~OfferSegment() = default;

    /// "isDepositor" chooses the kind; missing means a segment of players who do not pay.
    static std::shared_ptr<OfferSegment> CreateSegmentByJSON(const engine::Json& json);

    virtual bool IsDepositor() const = 0;
    /// Whether the player belongs to it now.
    virtual bool IsActive() const = 0;
    virtual void InitByJSON(const engine::Json& json);

    std::string Id;

protected:
    static const ::IAPHistory& IAPHistory();
};

/// Paying players, by the days since their last purchase and the size of their deposits. Every bound counts: a
/// missing one reads as 0.
class DepositorSegment : public OfferSegment {
public:
    bool IsDepositor() const override { return true; }
    bool IsActive() const override;
    void InitByJSON(const engine::Json& json) override;

    /// Whole days since the last purchase, both inclusive.
    int LastDepositTimeMin = 0;
    int LastDepositTimeMax = 0;
    /// US dollars; the upper bounds are exclusive.
    float LastDepositValueMin = 0;
    float LastDepositValueMax = 0;
    float MaxDepositValueMin = 0;
    float MaxDepositValueMax = 0;
};

/// Players who do not pay, by the whole days without a purchase.
class NonDepositorSegment : public OfferSegment {
public:
    bool IsDepositor() const override { return false; }
    bool IsActive() const override;
    void InitByJSON(const engine::Json& json) override;

    int RegTimeMin = 0;
    int RegTimeMax = 0;
};
