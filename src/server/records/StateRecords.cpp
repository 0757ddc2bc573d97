/*
 * Describes the login, payment and state check records to the engine's type builder; payments nest
 * as CheckData, PaymentsData, PaymentItem.
 */
#include "server/records/StateRecords.h"

#include "engine/reflect/Describe.h"

void LoginData::Describe(engine::TypeBuilder<LoginData>& type)
{
    ENGINE_FIELDS(type, usertag, token, session, reason, ab);
}

void PaymentItem::Describe(engine::TypeBuilder<PaymentItem>& type)
{
    ENGINE_FIELDS(type, product, quantity);
}

void PaymentsData::Describe(engine::TypeBuilder<PaymentsData>& type)
{
    ENGINE_FIELDS(type, status, id, isNewPayment, test, items);
}

void CheckData::Describe(engine::TypeBuilder<CheckData>& type)
{
    ENGINE_FIELDS(type, requests, gifts, payments, ts);
}

void CityCountryResponse::Describe(engine::TypeBuilder<CityCountryResponse>& type)
{
    // This answer carries its fields beside those of the base, not in a wrapped data record.
    type.Base<BaseServerResponce>();
    ENGINE_FIELDS(type, city, country);
}
