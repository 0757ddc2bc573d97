#pragma once

#include "engine/base/Log.h"
#include "engine/reflect/Codec.h"

/// Names the type of a stored record.
struct TypeSerializationInfo {
    static void Describe(engine::TypeBuilder<TypeSerializationInfo>& type);

    bool IsValid() const { return !fullName.empty(); }

    std::string fullName;
};

/// A record as JSON text, next to the name of its type.
struct JSONSerializedElement {
    static void Describe(engine::TypeBuilder<JSONSerializedElement>& type);

    TypeSerializationInfo typeInfo;
    std::string JSONnodeData;
};

/// A damaged element, where a reading stops at what is wrong, is left empty, and costs only itself.
template <>
struct engine::Codec<JSONSerializedElement> {
    static void Read(JSONSerializedElement& value, const Json& json, ReadContext& context);
    static Json Write(const JSONSerializedElement& value) { return TypeOf<JSONSerializedElement>().Write(&value); }
};

/// Stores records whose types are only known at run time. A save may come from anywhere, so it can name only the types
/// that were allowed.
class SerializationHelper {
public:
    using Elements = std::vector<JSONSerializedElement>;
    template <class T>
    using Records = std::vector<std::shared_ptr<T>>;

    static inline const JSONSerializedElement nullElement;

    /// Meant to initialise a static of the record's file.
    template <class T>
    static bool Allow(const std::string& fullName)
    {
        return Allow(fullName, typeid(T), engine::TypeOf<T>());
    }

    /// Throws for null and for a type that was not allowed.
    template <class T>
    static JSONSerializedElement Serialize(const std::shared_ptr<T>& item)
    {
        const T* record = item.get();
        if (!record)
            throw engine::Error("Can not serialize null element");
        if constexpr (std::is_polymorphic_v<T>)
            return Write(typeid(*record), dynamic_cast<const void*>(record));
        else
            return Write(typeid(T), record);
    }

    /// Null for a record that is no `T`; throws for a damaged element.
    template <class T>
    static std::shared_ptr<T> Deserialize(const JSONSerializedElement& item)
    {
        return std::static_pointer_cast<T>(Read(item, engine::TypeOf<T>(), nullptr));
    }
    /// Tells `context`, which reads the element, of what is damaged in it, at its place inside the element's JSON.
    /// Null also for an element that cannot be read at all, unless the context throws.
    template <class T>
    static std::shared_ptr<T> Deserialize(const JSONSerializedElement& item, engine::ReadContext& context)
    {
        return std::static_pointer_cast<T>(Read(item, engine::TypeOf<T>(), &context));
    }

    // The lists leave out what fails, so that one bad record does not cost the whole save.

    template <class T>
    static void SerializeNoAlloc(const Records<T>& list, Elements& result)
    {
        result.clear();
        for (const auto& record : list)
            Logged([&] { result.push_back(Serialize(record)); }, "");
    }

    template <class T>
    static void DeserializeNoAlloc(const Elements& list, Records<T>& result)
    {
        result.clear();
        for (const JSONSerializedElement& element : list)
            Logged([&] { result.push_back(Deserialize<T>(element)); }, element.JSONnodeData);
        std::erase(result, nullptr);
    }

    template <class T>
    static Elements Serialize(const Records<T>& list)
    {
        Elements result;
        SerializeNoAlloc(list, result);
        return result;
    }

    template <class T>
    static Records<T> Deserialize(const Elements& list)
    {
        Records<T> result;
        DeserializeNoAlloc(list, result);
        return result;
    }

    // Invalid, and null, for a type that was not allowed.
    static TypeSerializationInfo GetTypeSerializableAsString(const std::type_info& type);
    static const engine::TypeInfo* GetTypeFromSerializedString(const TypeSerializationInfo& name);

private:
    static bool Allow(const std::string& fullName, const std::type_info& id, const engine::TypeInfo& type);
    static JSONSerializedElement Write(const std::type_info& id, const void* record);
    static std::shared_ptr<void> Read(const JSONSerializedElement& item, const engine::TypeInfo& expected,
                                      engine::ReadContext* context);
    static void Logged(const std::function<void()>& action, const std::string& subject);
};
