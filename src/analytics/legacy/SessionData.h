#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Backoffice {

/// Marks a type that writes its own members straight into the record's JSON object.
struct CustomSerializableAttribute {};

namespace SessionData {

/// One value: an integer, a real or a text.
struct SParam {
    enum class ValueType { Int = 0, String = 1, Float = 2 };

    SParam() = default;
    SParam(int value) : intValue(value) {}
    SParam(float value) : floatValue(value), type(ValueType::Float) {}
    SParam(std::string value) : stringValue(std::move(value)), type(ValueType::String) {}
    SParam(const char* value) : SParam(std::string(value)) {}

    /// The value as it stands in JSON: a number, or a text in quotes.
    std::string ToString() const;

    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    ValueType type = ValueType::Int;
};

/// A key and a value, each written under a JSON name of its own: "resource1_id" and "resource_amount_1".
struct SessionParam {
    SessionParam(int id, std::string paramKeyId, std::string paramValueId)
        : id(id), paramKeyId(std::move(paramKeyId)), paramValueId(std::move(paramValueId))
    {
    }
    void Set(std::string key, SParam value)
    {
        paramKey = std::move(key);
        paramValue = std::move(value);
    }

    int id = 0;
    std::string paramKeyId;
    std::string paramKey;
    std::string paramValueId;
    SParam paramValue;
};

/// A value written under its own key.
struct CustomSessionParam {
    void Set(SParam newValue) { value = std::move(newValue); }

    int id = 0;
    std::string key;
    SParam value;
};

/// The key-and-value pairs of a record.
struct AdditionalParamsSessionData : CustomSerializableAttribute {
    /// The first pair with that id; null for none.
    SessionParam* operator[](int id);
    std::string ToString() const;

    std::vector<SessionParam> params;
};

/// The named values of a record.
struct CustomParamsSessionData : CustomSerializableAttribute {
    CustomSessionParam* operator[](const std::string& key);
    CustomSessionParam* operator[](int id);
    void Add(int id, std::string key, SParam value) { params.push_back({id, std::move(key), std::move(value)}); }
    std::string ToString() const;

    std::vector<CustomSessionParam> params;
};

/// Resource pairs `first` to `last`: "resourceN_id" and "resource_amount_N".
AdditionalParamsSessionData Resources(int first, int last);
/// Attribute pairs of these ids: "attribute_nameN" and "attribute_valueN".
AdditionalParamsSessionData Attributes(std::initializer_list<int> ids);

} // namespace SessionData
} // namespace Backoffice
