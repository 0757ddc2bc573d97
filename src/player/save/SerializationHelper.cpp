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

std::shared_ptr<void> SerializationHelper::Read(const JSONSerializedElement& item, const TypeInfo& expected)
{
    if (!item.typeInfo.IsValid() || item.JSONnodeData.empty())
        throw Error("Can not deserialize {}, it is invalid", ToJson(item).Dump());
    const TypeInfo* type = GetTypeFromSerializedString(item.typeInfo);
    if (!type)
        throw Error("Can not deserialize ({}), type is invalid", item.typeInfo.fullName);
    if (!type->traits.createShared)
        throw Error("Could not construct instance of: {}", item.typeInfo.fullName);

    const std::shared_ptr<void> record = type->traits.createShared();
    void* asExpected = type->Upcast(record.get(), expected);
    if (!asExpected)
        return {};
    ReadContext context(item.typeInfo.fullName);
    type->Read(record.get(), Json::Parse(item.JSONnodeData), context);
    return {record, asExpected};
}

void SerializationHelper::Logged(const std::function<void()>& action, const std::string& subject)
{
    try {
        action();
    } catch (const std::exception& failure) {
        LogError("{} {}", failure.what(), subject);
    }
}
