#pragma once

#include "events/special/EventPart.h"
#include "player/SoftCurrencyType.h"

/// Makes the event's own currency exist in the wallet, hidden and at 0 until the event pays some.
class CurrencyPart : public EventPart {
public:
    static void Describe(engine::TypeBuilder<CurrencyPart>& type);

    void OnInit() override;
    void Save(SEvent& sEvent) const override;

    SoftCurrencyType currencyType = SoftCurrencyType::Hallowen;
};
