/*
 * Turns each kind of record into one flat JSON object. A kind's constructor sets its event name
 * and prepares its lists, the caller fills in the public fields, and ToJson lets the kind write
 * its own members before it adds the common ones. The writer appends text piece by piece, each
 * member ending in a comma, and Close trades the last comma for the brace. Nothing here is
 * automatic: a field that is not named in WriteOwn never reaches the output.
 */
#include "analytics/legacy/EventParams.h"

#include "analytics/legacy/BackofficeConstants.h"
#include "engine/data/Format.h"
#include "engine/data/Json.h"

namespace Backoffice {

using namespace SessionData;

void RecordWriter::Text(const char* name, const std::string& value)
{
    // Name and value both pass through Json, which adds the quotes and escapes what needs it, so a
    // quote or line break inside the value cannot break the record.
    text += engine::Json(name).Dump() + ":" + engine::Json(value).Dump() + ",";
}

void RecordWriter::Number(const char* name, std::int64_t value)
{
    // The digits go out bare, without quotes. The smaller int fields widen to 64 bits on the way
    // in, so one method serves both sizes.
    text += engine::Json(name).Dump() + ":" + std::to_string(value) + ",";
}

void RecordWriter::Real(const char* name, float value)
{
    // The text is inserted unquoted, so it has to be a valid JSON number as it stands.
    text += engine::Json(name).Dump() + ":" + engine::ToString(value) + ",";
}

void RecordWriter::Flag(const char* name, bool value)
{
    // The parentheses are needed: + binds tighter than ?:, so without them the whole joined text
    // would become the condition.
    text += engine::Json(name).Dump() + ":" + (value ? "true" : "false") + ",";
}

// Works on a copy and leaves the writer as it was. For example, {"a":1, becomes {"a":1}.
std::string RecordWriter::Close() const
{
    // A record always has members, so the last character is the comma after the last of them.
    return text.substr(0, text.size() - 1) + "}";
}

std::string EventParams::ToJson() const
{
    RecordWriter out;
    // Runs the override of the actual kind; a plain EventParams adds nothing here. The members
    // below are written for every record, so Close finds a comma to take off even when a kind
    // writes none of its own.
    WriteOwn(out);
    out.Text("event_name", event_name);
    out.Text("cluster_id", cluster_id);
    out.Text("player_id", player_id);
    out.Number("event_ts", event_ts);
    out.Number("event_order", event_order);
    out.Text("session_id", session_id);
    out.Number("network_id", network_id);
    out.Number("client_ts", client_ts);
    out.Flag("is_offline_action", is_offline_action);
    out.Text("log_source_id", log_source_id);
    return out.Close();
}

namespace SessionEventParams {

ConnectEventParams::ConnectEventParams()
{
    // The base leaves event_name empty, so each kind sets its own name here. The field is public
    // and can still be changed before ToJson.
    event_name = BackofficeConstants::CONNECT;
}
void ConnectEventParams::WriteOwn(RecordWriter& out) const
{
    out.Number("mobile_connect_type_id", mobile_connect_type_id);
    out.Number("main_level", main_level);
}

// Both lists are made ready with the record, so a caller can fill them without creating them
// first.
LoginEventParams::LoginEventParams() : resourceData(Resources(1, 5)), attributeData(Attributes({1}))
{
    event_name = BackofficeConstants::LOGIN;
}
void LoginEventParams::WriteOwn(RecordWriter& out) const
{
    out.Text("timezone", timezone);
    out.Text("device_id", device_id);
    out.Text("device_description", device_description);
    out.Text("os_version", os_version);
    out.Text("game_version", game_version);
    out.Text("resolution", resolution);
    // The list's members land at the same level as device_id and the rest, not in a nested object,
    // so their names must differ from the fixed ones.
    out.Custom(resourceData);
    out.Custom(attributeData);
    out.Text("linked_player_id", linked_player_id);
    out.Number("main_level", main_level);
    out.Number("secondary_level", secondary_level);
    out.Text("device_advertising_id", device_advertising_id);
}

UserProfileEventParams::UserProfileEventParams()
{
    event_name = BackofficeConstants::USER_PROFILE;
}
void UserProfileEventParams::WriteOwn(RecordWriter& out) const
{
    out.Text("user_game_id", user_game_id);
    out.Text("social_id", social_id);
    out.Number("social_type_id", social_type_id);
}

// Only a resource list is prepared here; this kind has no attribute list.
SetLevelEventParams::SetLevelEventParams() : resourceData(Resources(1, 5))
{
    event_name = BackofficeConstants::SET_LEVEL;
}
void SetLevelEventParams::WriteOwn(RecordWriter& out) const
{
    out.Number("level_id", level_id);
    out.Number("level_type_id", level_type_id);
    out.Text("game_version", game_version);
    out.Custom(resourceData);
}

DisconnectEventParams::DisconnectEventParams() : resourceData(Resources(1, 5))
{
    event_name = BackofficeConstants::DISCONNECT;
}
void DisconnectEventParams::WriteOwn(RecordWriter& out) const
{
    out.Text("linked_player_id", linked_player_id);
    out.Number("main_level", main_level);
    out.Custom(resourceData);
}

// The attribute list is built from 8 and 10, while TransactionResultEventParams also takes 9.
SendTransactionEventParams::SendTransactionEventParams()
    : attributeData(Attributes({8, 10})), resourceData(Resources(1, 5))
{
    event_name = BackofficeConstants::SEND_TRANSACTION;
}
void SendTransactionEventParams::WriteOwn(RecordWriter& out) const
{
    // The deposit goes out as a real number, whereas the received and bonus amounts below are
    // whole numbers.
    out.Real("deposit_amount", deposit_amount);
    out.Text("deposit_currency", deposit_currency);
    out.Text("internal_transaction_id", internal_transaction_id);
    out.Text("offer_id", offer_id);
    out.Text("package_id", package_id);
    out.Text("offer_segment_id", offer_segment_id);
    out.Number("receive_amount_1", receive_amount_1);
    out.Number("bonus_amount_1", bonus_amount_1);
    out.Text("game_version", game_version);
    out.Custom(attributeData);
    out.Custom(resourceData);
    out.Number("transaction_source_id", transaction_source_id);
    out.Real("original_offer_amount", original_offer_amount);
    out.Number("payment_method_id", payment_method_id);
    out.Number("main_level", main_level);
}

TransactionResultEventParams::TransactionResultEventParams()
    : attributeData(Attributes({8, 9, 10})), resourceData(Resources(1, 5))
{
    event_name = BackofficeConstants::TRANSACTION_RESULT;
}
void TransactionResultEventParams::WriteOwn(RecordWriter& out) const
{
    out.Text("external_transaction_id", external_transaction_id);
    // Written under the same name as in SendTransactionEventParams, so a result can be matched
    // with its transaction if both records are given the same id.
    out.Text("internal_transaction_id", internal_transaction_id);
    out.Number("transaction_status_id", transaction_status_id);
    out.Text("game_version", game_version);
    out.Number("receive_amount_1", receive_amount_1);
    out.Number("bonus_amount_1", bonus_amount_1);
    out.Number("main_level", main_level);
    out.Real("deposit_amount", deposit_amount);
    out.Text("deposit_currency", deposit_currency);
    out.Text("offer_id", offer_id);
    out.Text("offer_segment_id", offer_segment_id);
    out.Custom(attributeData);
    out.Custom(resourceData);
}

// The attribute list runs from 1 to 10 without 6, and the resource list is built with 1 and 10.
// ProgressFinishEventParams includes 6 and goes up to 13.
ProgressStartEventParams::ProgressStartEventParams()
    : attributeData(Attributes({1, 2, 3, 4, 5, 7, 8, 9, 10})), resourceData(Resources(1, 10))
{
    event_name = BackofficeConstants::PROGRESS_START;
}
void ProgressStartEventParams::WriteOwn(RecordWriter& out) const
{
    out.Text("category_id", category_id);
    out.Text("category_type", category_type);
    // An int written as a number, so it appears as 0 or 1 and not as true or false, unlike
    // is_offline_action.
    out.Number("is_time_depended", is_time_depended);
    out.Text("keyid", keyid);
    out.Text("keyname", keyname);
    out.Number("main_level", main_level);
    out.Text("progress_type", progress_type);
    out.Number("quest_order_id", quest_order_id);
    out.Number("secondary_level", secondary_level);
    out.Text("game_version", game_version);
    out.Custom(attributeData);
    out.Custom(resourceData);
}

ProgressFinishEventParams::ProgressFinishEventParams()
    : attributeData(Attributes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})), resourceData(Resources(1, 13))
{
    event_name = BackofficeConstants::PROGRESS_FINISH;
    // Adds seven entries, each starting at 0. std::pair turns the literals into const char*, so
    // keys of different lengths still share one type, which the braced list needs. The ids skip
    // from 5 to 10, so they are given outright and not counted.
    for (const auto& [id, key] :
         {std::pair{0, "fruit1_probabilty"}, std::pair{1, "fruit2_probabilty"}, std::pair{2, "fruit3_probabilty"},
          std::pair{3, "fruit4_probabilty"}, std::pair{4, "fruit5_probabilty"}, std::pair{5, "fruit6_probabilty"},
          std::pair{10, "fruit10_probabilty"}})
        fruitProbabiltyData.Add(id, key, 0);
}
void ProgressFinishEventParams::WriteOwn(RecordWriter& out) const
{
    out.Text("category_id", category_id);
    out.Text("category_type", category_type);
    // A string field, so it goes out in quotes, while bonus_fill_factor below is a bare number.
    out.Text("finish_rate", finish_rate);
    out.Number("is_time_depended", is_time_depended);
    out.Text("keyid", keyid);
    out.Text("keyname", keyname);
    out.Number("main_level", main_level);
    out.Number("state", state);
    out.Text("progress_type", progress_type);
    out.Number("quest_order_id", quest_order_id);
    out.Number("secondary_level", secondary_level);
    out.Text("game_version", game_version);
    out.Custom(attributeData);
    out.Custom(resourceData);
    out.Real("bonus_fill_factor", bonus_fill_factor);
    // These entries also join the record directly, next to the attributes and resources.
    out.Custom(fruitProbabiltyData);
}

RegistrationEventParams::RegistrationEventParams()
{
    event_name = BackofficeConstants::REGISTRATION;
}
void RegistrationEventParams::WriteOwn(RecordWriter& out) const
{
    // Uses the full 64 bits of the field; the int members of the other kinds are widened into the
    // same call.
    out.Number("registration_date", registration_date);
    out.Number("main_level", main_level);
    out.Text("game_version", game_version);
}

// Attributes come from 9 and 10 here, and the resource list has the same bounds as in
// ProgressStartEventParams.
ProductMovementEventParams::ProductMovementEventParams()
    : attributeData(Attributes({9, 10})), resourceData(Resources(1, 10))
{
    event_name = BackofficeConstants::PRODUCT_MOVEMENTS;
}
void ProductMovementEventParams::WriteOwn(RecordWriter& out) const
{
    out.Number("main_level", main_level);
    out.Text("movement_source_id", movement_source_id);
    out.Number("movement_source_type_id", movement_source_type_id);
    out.Number("product_action_id", product_action_id);
    out.Number("product_count", product_count);
    out.Text("product_id", product_id);
    out.Text("product_name", product_name);
    out.Text("offer_id", offer_id);
    out.Text("keyid", keyid);
    out.Number("quest_order_id", quest_order_id);
    out.Number("secondary_level", secondary_level);
    out.Text("game_version", game_version);
    out.Custom(attributeData);
    out.Custom(resourceData);
    // The payment members come after the lists, which is possible because each list leaves the
    // text ready for another member.
    out.Number("payment_amount_1", payment_amount_1);
    out.Text("payment_product_id_1", payment_product_id_1);
    out.Text("payment_product_name_1", payment_product_name_1);
}

PurchaseEventParams::PurchaseEventParams()
{
    event_name = BackofficeConstants::PURCHASE;
}
void PurchaseEventParams::WriteOwn(RecordWriter& out) const
{
    // This kind has no lists, so its own part consists of these four members whatever the caller
    // does.
    out.Real("price", price);
    out.Text("iap_Product_Name", iap_Product_Name);
    out.Text("transaction_id", transaction_id);
    out.Text("iso_code", iso_code);
}

// Puts an empty list into the optional, so callers can add to customParams at once without
// checking that it is there.
CustomEventParams::CustomEventParams(std::string name) : customParams(CustomParamsSessionData())
{
    event_name = std::move(name);
}
void CustomEventParams::WriteOwn(RecordWriter& out) const
{
    // The optional overload is chosen, so a record without a list adds nothing and goes straight
    // on to the common members.
    out.Custom(customParams);
}

} // namespace SessionEventParams
} // namespace Backoffice
