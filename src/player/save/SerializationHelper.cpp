/*
 * Turns records of run-time types into a type name plus JSON text, and back. Allow fills one
 * shared table, and both directions look a type up there, so a type must be allowed before it is
 * written or read. Write finds the name from the type id; Read goes from the name to a new record,
 * fills it from the text and hands it out as the expected type.
 */
#include "player/save/SerializationHelper.h"

#include "engine/reflect/Describe.h"
#include <typeindex>

using namespace engine;

namespace {

struct AllowedType {
    std::string fullName;
    std::type_index id;
    const TypeInfo* type;
};

std::vector<AllowedType>& AllowedTypes()
{
    // Built on first use, so that statics of other files can call Allow during their own
    // initialisation, whatever the order.
    static std::vector<AllowedType> types;
    return types;
}

} // namespace

void TypeSerializationInfo::Describe(engine::TypeBuilder<TypeSerializationInfo>& type)
{
    ENGINE_FIELDS(type, fullName);
}

void JSONSerializedElement::Describe(engine::TypeBuilder<JSONSerializedElement>& type)
{
    ENGINE_FIELDS(type, typeInfo, JSONnodeData);
}

bool SerializationHelper::Allow(const std::string& fullName, const std::type_info& id, const TypeInfo& type)
{
    // Duplicates are not refused and the searches take the first match: one type allowed as A,
    // then as B, is written as A but read under either name.
    AllowedTypes().push_back({fullName, id, &type});
    return true;
}

TypeSerializationInfo SerializationHelper::GetTypeSerializableAsString(const std::type_info& type)
{
    const auto found = std::ranges::find(AllowedTypes(), std::type_index(type), &AllowedType::id);
    return {found != AllowedTypes().end() ? found->fullName : ""};
}

const TypeInfo* SerializationHelper::GetTypeFromSerializedString(const TypeSerializationInfo& name)
{
    const auto found = std::ranges::find(AllowedTypes(), name.fullName, &AllowedType::fullName);
    return found != AllowedTypes().end() ? found->type : nullptr;
}

JSONSerializedElement SerializationHelper::Write(const std::type_info& id, const void* record)
{
    const TypeSerializationInfo name = GetTypeSerializableAsString(id);
    if (!name.IsValid())
        throw Error("Can not serialize {}", TypeInfo::NameOf(id));
    return {name, GetTypeFromSerializedString(name)->Write(record).Dump()};
}

std::shared_ptr<void> SerializationHelper::Read(const JSONSerializedElement& item, const TypeInfo& expected,
                                                ReadContext* context)
{
    // Without a context of the caller's, the element is read on its own, and what is wrong throws.
    // The place named is the value that is wrong, so that a last good copy can give back that value.
    const auto fail = [&](std::string_view key, std::string problem, std::string_view below = {}) {
        if (!context)
            throw Error(problem);
        // The scopes put the keys on the context's path, so a missing name is reported at
        // typeInfo, then fullName, and not at the whole element.
        const ReadContext::Scope scope(*context, key);
        std::optional<ReadContext::Scope> inner;
        if (!below.empty())
            inner.emplace(*context, below);
        context->Fail(problem);
        return std::shared_ptr<void>();
    };
    const auto invalid = [&] { return fmt::format("Can not deserialize {}, it is invalid", ToJson(item).Dump()); };
    if (!item.typeInfo.IsValid())
        return fail("typeInfo", invalid(), "fullName");
    if (item.JSONnodeData.empty())
        return fail("JSONnodeData", invalid());
    const TypeInfo* type = GetTypeFromSerializedString(item.typeInfo);
    if (!type)
        return fail("typeInfo", fmt::format("Can not deserialize ({}), type is invalid", item.typeInfo.fullName),
                    "fullName");
    if (!type->traits.createShared)
        return fail("typeInfo", fmt::format("Could not construct instance of: {}", item.typeInfo.fullName), "fullName");

    const std::shared_ptr<void> record = type->traits.createShared();
    // Checked before the text is parsed: a record of another type gives null without a report,
    // since that is not treated as damage.
    void* asExpected = type->Upcast(record.get(), expected);
    if (!asExpected)
        return {};
    const auto json = Json::TryParse(item.JSONnodeData);
    if (!json)
        return fail("JSONnodeData", fmt::format("{} is not the JSON of a record", Json(item.JSONnodeData).Dump()));
    if (context) {
        const ReadContext::Scope scope(*context, "JSONnodeData");
        type->Read(record.get(), *json, *context);
    } else {
        ReadContext own(item.typeInfo.fullName);
        type->Read(record.get(), *json, own);
    }
    // Shares ownership of the whole record but points at its expected base, which may lie at
    // another address; the callers' cast from void relies on that.
    return {record, asExpected};
}

void engine::Codec<JSONSerializedElement>::Read(JSONSerializedElement& value, const Json& json, ReadContext& context)
{
    try {
        TypeOf<JSONSerializedElement>().Read(&value, json, context);
    } catch (const Error& failure) {
        LogWarning("an event of the save is damaged, and is left out: {}", failure.what());
        // Drops fields read before the failure, so that no half-filled element remains.
        value = {};
    }
}

void SerializationHelper::Logged(const std::function<void()>& action, const std::string& subject)
{
    try {
        action();
    } catch (const std::exception& failure) {
        LogError("{} {}", failure.what(), subject);
    }
}
