/*
 * Defines the records that are queued, logged and packed, and the writer that turns them into JSON
 * text. A record is an object with public fields: its constructor sets the event name and
 * defaults, the caller fills in the rest, and ToJson reads the fields at the moment it is called.
 * Records are passed around as shared pointers, so a change made after queuing still shows in the
 * saved pack. To add a field, declare it in the kind and write it in that kind's WriteOwn.
 */
#pragma once

#include "analytics/legacy/SessionData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Backoffice {

/// Builds a record's JSON text: each member is written with a trailing comma, which the end takes off again.
class RecordWriter {
public:
    void Text(const char* name, const std::string& value);
    void Number(const char* name, std::int64_t value);
    void Real(const char* name, float value);
    void Flag(const char* name, bool value);
    /// A list writes its members straight into the object.
    template <class List>
    void Custom(const std::optional<List>& list)
    {
        // An empty optional writes nothing at all, not even a comma, so the object stays well
        // formed.
        if (list)
            text += list->ToString();
    }
    // For an optional argument both overloads fit, and the compiler prefers the one above as the
    // more specialized. This one takes the lists that are always present.
    template <class List>
    void Custom(const List& list)
    {
        // The text is appended unchanged, so it must be whole members, each ending in a comma, or
        // be empty.
        text += list.ToString();
    }
    std::string Close() const;

private:
    // Starts with the opening brace; Close supplies the other one, so a writer serves one record.
    std::string text = "{";
};

/// Base of the records of the session back office. The kinds write their own members first, then these.
class EventParams {
public:
    // Lets a record of any kind be destroyed through a pointer to the base.
    virtual ~EventParams() = default;

    std::string ToJson() const;

    // Filled by the constructors of the kinds; it stays empty in a plain EventParams and in a
    // default-made CustomEventParams.
    std::string event_name;
    std::string cluster_id = "0702_02_10_0_0";
    std::string player_id;
    std::int64_t event_ts = 0;
    int event_order = 0;
    // Analytics::AddEvent overwrites this with the session it is given, so a value set before that
    // is lost.
    std::string session_id;
    int network_id = 0;
    std::int64_t client_ts = 0;
    bool is_offline_action = false;
    std::string log_source_id;

protected:
    // Not pure, so the base can be used by itself and then yields just the common members.
    virtual void WriteOwn(RecordWriter&) const {}
};

using EventParamsPtr = std::shared_ptr<EventParams>;

namespace SessionEventParams {

using SessionData::AdditionalParamsSessionData;
using SessionData::CustomParamsSessionData;

class ConnectEventParams : public EventParams {
public:
    ConnectEventParams();
    int mobile_connect_type_id = 0;
    int main_level = 0;

protected:
    void WriteOwn(RecordWriter& out) const override;
};

class LoginEventParams : public EventParams {
public:
    LoginEventParams();
    std::string timezone, device_id, device_description, os_version, game_version, resolution;
    // Both lists have the same type, so mixing them up compiles without a word and shows only in
    // the output.
    AdditionalParamsSessionData resourceData, attributeData;
    std::string linked_player_id;
    int main_level = 0;
    int secondary_level = 0;
    std::string device_advertising_id;

protected:
    void WriteOwn(RecordWriter& out) const override;
};

class UserProfileEventParams : public EventParams {
public:
    UserProfileEventParams();
    std::string user_game_id, social_id;
    // Starts at 1, while the other whole-number fields of the kinds start at 0.
    int social_type_id = 1;

protected:
    void WriteOwn(RecordWriter& out) const override;
};

class SetLevelEventParams : public EventParams {
public:
    SetLevelEventParams();
    int level_id = 0;
    int level_type_id = 0;
    std::string game_version;
    AdditionalParamsSessionData resourceData;

protected:
    void WriteOwn(RecordWriter& out) const override;
};

class DisconnectEventParams : public EventParams {
public:
    DisconnectEventParams();
    std::string linked_player_id;
    int main_level = 0;
    AdditionalParamsSessionData resourceData;

protected:
    void WriteOwn(RecordWriter& out) const override;
};

// Shares several fields with TransactionResultEventParams but no common base, so a change to a
// shared field has to be made in both.
class SendTransactionEventParams : public EventParams {
public:
    SendTransactionEventParams();
    float deposit_amount = 0;
    std::string deposit_currency, internal_transaction_id, offer_id, package_id, offer_segment_id;
    int receive_amount_1 = 0;
    int bonus_amount_1 = 0;
    std::string game_version;
    // Declared in the order in which the constructor's initializer list builds them; members are
    // initialized in declaration order whatever that list says.
    AdditionalParamsSessionData attributeData, resourceData;
    int transaction_source_id = 0;
    float original_offer_amount = 0;
    int payment_method_id = 0;
    int main_level = 0;

protected:
    void WriteOwn(RecordWriter& out) const override;
};

class TransactionResultEventParams : public EventParams {
public:
    TransactionResultEventParams();
    std::string external_transaction_id, internal_transaction_id;
    int transaction_status_id = 0;
    std::string game_version;
    int receive_amount_1 = 0;
    int bonus_amount_1 = 0;
    int main_level = 0;
    float deposit_amount = 0;
    std::string deposit_currency, offer_id, offer_segment_id;
    AdditionalParamsSessionData attributeData, resourceData;

protected:
    void WriteOwn(RecordWriter& out) const override;
};

// The record for a start; ProgressFinishEventParams repeats these fields and adds its own result
// fields.
class ProgressStartEventParams : public EventParams {
public:
    ProgressStartEventParams();
    std::string category_id, category_type;
    int is_time_depended = 0;
    std::string keyid, keyname;
    int main_level = 0;
    std::string progress_type;
    int quest_order_id = 0;
    int secondary_level = 0;
    std::string game_version;
    AdditionalParamsSessionData attributeData, resourceData;

protected:
    void WriteOwn(RecordWriter& out) const override;
};

class ProgressFinishEventParams : public EventParams {
public:
    ProgressFinishEventParams();
    // finish_rate is text here and is written in quotes, so the caller decides its format.
    std::string category_id, category_type, finish_rate;
    int is_time_depended = 0;
    std::string keyid, keyname;
    int main_level = 0;
    int state = 0;
    std::string progress_type;
    int quest_order_id = 0;
    int secondary_level = 0;
    std::string game_version;
    AdditionalParamsSessionData attributeData, resourceData;
    float bonus_fill_factor = 0;
    // Always present, unlike customParams in CustomEventParams, and filled with zero entries by
    // the constructor.
    CustomParamsSessionData fruitProbabiltyData;

protected:
    void WriteOwn(RecordWriter& out) const override;
};

class RegistrationEventParams : public EventParams {
public:
    RegistrationEventParams();
    // 64 bits wide like the time stamps of the base, while the other whole numbers of the kinds
    // are plain int.
    std::int64_t registration_date = 0;
    int main_level = 0;
    std::string game_version;

protected:
    void WriteOwn(RecordWriter& out) const override;
};

class ProductMovementEventParams : public EventParams {
public:
    ProductMovementEventParams();
    int main_level = 0;
    std::string movement_source_id;
    int movement_source_type_id = 0;
    int product_action_id = 0;
    int product_count = 0;
    // The product that moved; what was paid for it goes into the separate payment fields below.
    std::string product_id, product_name, offer_id, keyid;
    int quest_order_id = 0;
    int secondary_level = 0;
    std::string game_version;
    AdditionalParamsSessionData attributeData, resourceData;
    int payment_amount_1 = 0;
    std::string payment_product_id_1, payment_product_name_1;

protected:
    void WriteOwn(RecordWriter& out) const override;
};

class PurchaseEventParams : public EventParams {
public:
    PurchaseEventParams();
    float price = 0;
    std::string iap_Product_Name, transaction_id;
    // Sent as "USD" unless the caller sets another code, so a price in another currency needs this
    // set as well.
    std::string iso_code = "USD";

protected:
    void WriteOwn(RecordWriter& out) const override;
};

// A record whose name and members are chosen at run time, for events that have no class of their
// own.
class CustomEventParams : public EventParams {
public:
    // Leaves both the name and the list unset, so the caller has to fill event_name and create
    // customParams if it wants extra members.
    CustomEventParams() = default;
    explicit CustomEventParams(std::string name);
    // Optional because of the default constructor; the one that takes a name always creates the
    // list.
    std::optional<CustomParamsSessionData> customParams;

protected:
    void WriteOwn(RecordWriter& out) const override;
};

} // namespace SessionEventParams
} // namespace Backoffice
