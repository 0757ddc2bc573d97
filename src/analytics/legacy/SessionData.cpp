/*
 * Builds the numbered and named parameters of a record and writes them as JSON members. Resources
 * and Attributes create pairs whose JSON names are fixed; a pair is then found through operator[]
 * and filled by Set, and ToString writes the whole list. The result has no braces and, unless
 * empty, ends in a comma, so it is a fragment for a larger object.
 */
#include "analytics/legacy/SessionData.h"

#include "engine/data/Format.h"
#include "engine/data/Json.h"

namespace Backoffice::SessionData {

namespace {

std::string Quoted(const std::string& text)
{
    // Going through Json adds both the quotes and the escaping that the text needs.
    return engine::Json(text).Dump();
}

} // namespace

std::string SParam::ToString() const
{
    switch (type) {
    case ValueType::Int: return std::to_string(intValue);
    case ValueType::Float: return engine::ToString(floatValue);
    case ValueType::String: return Quoted(stringValue);
    }
    return "0";
}

// The pointer leads into params, so it holds only until that vector grows.
SessionParam* AdditionalParamsSessionData::operator[](int id)
{
    for (SessionParam& param : params)
        if (param.id == id)
            return &param;
    return nullptr;
}

std::string AdditionalParamsSessionData::ToString() const
{
    std::string text;
    // Resource pair 1, set to "gold" and 5, gives "resource1_id":"gold","resource_amount_1":5,
    // while a pair never set is written with an empty key and 0.
    for (const SessionParam& param : params)
        text += Quoted(param.paramKeyId) + ":" + Quoted(param.paramKey) + "," + Quoted(param.paramValueId) + ":" +
                param.paramValue.ToString() + ",";
    return text;
}

CustomSessionParam* CustomParamsSessionData::operator[](const std::string& key)
{
    for (CustomSessionParam& param : params)
        if (param.key == key)
            return &param;
    return nullptr;
}

CustomSessionParam* CustomParamsSessionData::operator[](int id)
{
    for (CustomSessionParam& param : params)
        if (param.id == id)
            return &param;
    return nullptr;
}

std::string CustomParamsSessionData::ToString() const
{
    std::string text;
    for (const CustomSessionParam& param : params)
        text += Quoted(param.key) + ":" + param.value.ToString() + ",";
    return text;
}

AdditionalParamsSessionData Resources(int first, int last)
{
    AdditionalParamsSessionData data;
    // Both ends count; when first exceeds last, the list stays empty.
    for (int n = first; n <= last; ++n)
        data.params.emplace_back(n, "resource" + std::to_string(n) + "_id", "resource_amount_" + std::to_string(n));
    return data;
}

AdditionalParamsSessionData Attributes(std::initializer_list<int> ids)
{
    AdditionalParamsSessionData data;
    for (const int n : ids)
        data.params.emplace_back(n, "attribute_name" + std::to_string(n), "attribute_value" + std::to_string(n));
    return data;
}

} // namespace Backoffice::SessionData
