#pragma once

#include "engine/base/Math.h"
#include "engine/data/Json.h"
#include "engine/scene/Object.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
struct EventBinding;

/// Where a value is being read from, and what happens when it is wrong.
/// This base is for saves and server answers: unknown keys are ignored and a wrong value throws.
class ReadContext {
public:
    /// One step of the place being read: a key of an object, or an index of a list.
    struct Step {
        std::string_view key;
        size_t index = 0;
        bool isIndex = false;
    };

    explicit ReadContext(std::string source = "JSON") : source(std::move(source)) {}
    virtual ~ReadContext() = default;

    /// Whether the text is one of our own assets, which may name types, other assets and objects.
    virtual bool IsAsset() const { return false; }
    virtual void Fail(std::string_view problem);
    /// A whole number too big or too small for its field, which has been read as the nearest that the field holds.
    /// The log tells of it.
    virtual void OutOfRange(std::string_view problem);
    /// Whether `Tolerated` and `Missing` hear of what the reading lets pass; here they do not.
    virtual bool NoticesMending() const { return false; }
    /// A value that is read although it is not of the field's own kind: null, which leaves the field as it was, or a
    /// value that stands for one of its kind, such as a number in a text or a fraction for a whole number, which is
    /// read as what it stands for.
    virtual void Tolerated(std::string_view) {}
    /// A stored field that a record's JSON lacks, which keeps its value.
    virtual void Missing(std::string_view) {}
    /// Whether the value under that path, below the place being read ("Boosters[6]", "wheelStop.price"), or one
    /// that holds it, has been told of as wrong in this reading. Always false here.
    virtual bool Reported(std::string_view) const { return false; }
    virtual ObjectRef ResolveReference(const std::string& path, const TypeFilter& filter);
    virtual EventBinding ResolveBinding(const std::string& call);
    /// Completes an asset path that is relative to the file being read.
    virtual std::string ResolveAssetPath(const std::string& path) const { return path; }

    /// "file: field.list.field: problem"
    std::string Describe(std::string_view problem) const;
    /// "field.list[2].field", or nothing at the top.
    std::string PlaceText() const;
    const std::vector<Step>& Place() const { return keys; }

    /// Adds a key, or an index, to the place named in errors while it exists.
    class Scope {
    public:
        Scope(ReadContext& context, std::string_view key) : context(context) { context.keys.push_back({key}); }
        Scope(ReadContext& context, size_t index) : context(context) { context.keys.push_back({{}, index, true}); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { context.keys.pop_back(); }

    private:
        ReadContext& context;
    };

private:
    std::string source;
    std::vector<Step> keys;
};

/// Maps the objects of a cloned tree to their clones; references to anything else stay as they are.
class RefMap {
public:
    void Add(ObjectRef from, ObjectRef to);
    ObjectRef operator()(ObjectRef reference) const;

private:
    std::unordered_map<std::uint64_t, ObjectRef> clones;
};

using RecordVisitor = std::function<void(const TypeInfo& type, const void* record)>;

/// How values of one C++ type are read, written, cloned and animated. See `Codec`.
struct ValueType {
    const std::type_info& id;
    void (*read)(void* value, const Json& json, ReadContext& context);
    Json (*write)(const void* value);
    void (*copy)(void* to, const void* from, const RefMap& map);
    bool (*isEmpty)(const void* value);
    /// 1 to 4 for what can be animated as numbers, else 0.
    int channels;
    Vec4 (*toNumbers)(const void* value);
    void (*fromNumbers)(void* value, Vec4 numbers);
    /// Shows the described records that a value is or holds, assets of their own excepted; null if there can be none.
    void (*visitRecords)(const void* value, const RecordVisitor& visitor);
};

/// What the content check demands of a field.
enum class FieldUse { Plain, Required, TextKey };

/// A described field, or a property with a getter and a setter.
struct FieldInfo {
    using Visitor = std::function<void(void* value)>;

    std::string name;
    const ValueType* type = nullptr;
    FieldUse use = FieldUse::Plain;
    /// From the start of the described object to the field, or to the base that declares the property.
    std::ptrdiff_t offset = 0;
    /// Properties only: shows the value to the visitor, and stores it afterwards if `store` is set.
    std::function<void(void* object, bool store, const Visitor& visitor)> property;
    /// False for another way to set what other fields hold; it is neither written nor cloned.
    bool stored = true;

    void Inspect(const void* object, const Visitor& visitor) const;
    void Modify(void* object, const Visitor& visitor) const;
};

/// A method that templates, clips and messages can call by name.
struct MethodInfo {
    std::string name;
    /// The argument holds the parameter's type, or a `Json` to be read as it; a method without parameter ignores it.
    std::function<void(Object& target, const std::any& argument)> call;
};

/// The one description of a type. Get it with `TypeOf<T>()`; `object` always points to the whole object of this type.
class TypeInfo {
public:
    /// What can be known of a type at compile time.
    struct Traits {
        void (*describe)(TypeInfo& type) = nullptr;
        Component* (*createComponent)() = nullptr;
        std::shared_ptr<void> (*createShared)() = nullptr;
        /// Runs after the record's fields are read, or cloned; a record's `OnAfterRead` may take the reading's context.
        void (*afterRead)(void* object, ReadContext* context) = nullptr;
        void (*beforeWrite)(void* object) = nullptr;
        bool hasFixedUpdate = false;
        bool hasUpdate = false;
        bool hasLateUpdate = false;
    };

    TypeInfo(const std::type_info& id, Traits traits);

    /// The type registered by `ENGINE_TYPE` under that name, or null.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& id);
    static std::string NameOf(const std::type_info& id);

    const std::string& Name() const { return name; }
    /// A small number, different for each type.
    size_t Index() const { return index; }
    /// Those of the bases come first.
    const std::vector<FieldInfo>& Fields() const;
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    /// `object` as its base `target`, or null when this type doesn't derive from it.
    void* Upcast(void* object, const TypeInfo& target) const;

    /// Missing keys keep their values.
    void Read(void* object, const Json& json, ReadContext& context) const;
    Json Write(const void* object) const;
    void Copy(void* to, const void* from, const RefMap& map) const;

    void Register(std::string_view registeredName);
    void SetBase(const TypeInfo& baseType, std::ptrdiff_t offset);
    void AddField(FieldInfo field);
    void AddField(std::string_view fieldName, const ValueType& valueType, FieldUse use, std::ptrdiff_t offset);
    void AddMethod(MethodInfo method);

    const Traits traits;

private:
    void Complete() const;

    std::string name;
    size_t index;
    const TypeInfo* base = nullptr;
    std::ptrdiff_t baseOffset = 0;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    bool complete = false;
};

/// What a type's `static void Describe(TypeBuilder<T>& type)` lists its fields and methods with.
/// The members are defined in "engine/reflect/Describe.h", which the describing .cpp includes.
template <class T>
class TypeBuilder {
public:
    using Self = T;

    explicit TypeBuilder(TypeInfo& type) : type(type) {}

    /// Takes over the fields of a base. Only for records without `ENGINE_TYPE`, which does it by itself.
    template <class B>
    TypeBuilder& Base();
    template <class F, class Owner>
    TypeBuilder& Field(std::string_view name, F Owner::* member, FieldUse use = FieldUse::Plain);
    /// A field reached through methods, or lambdas that take the object first. It is set from templates, cloned and
    /// animated like any other; the first two happen before the creation hook.
    template <class Getter, class Setter>
    TypeBuilder& Property(std::string_view name, Getter getter, Setter setter);
    /// A property that only gives another view of other fields, so it is neither written nor cloned.
    template <class Getter, class Setter>
    TypeBuilder& Alias(std::string_view name, Getter getter, Setter setter);
    /// A method with at most one parameter, or a lambda that takes only the object. A routine is started on the object.
    template <class Call>
    TypeBuilder& Method(std::string_view name, Call call);

private:
    template <class Getter, class Setter>
    TypeBuilder& AddProperty(std::string_view name, Getter getter, Setter setter, bool stored);

    TypeInfo& type;
};

template <class T>
concept Described = requires(TypeBuilder<T>& type) { T::Describe(type); };

template <class T>
TypeInfo::Traits TraitsOf()
{
    TypeInfo::Traits traits;
    if constexpr (Described<T>) {
        traits.describe = [](TypeInfo& type) {
            TypeBuilder<T> builder(type);
            T::Describe(builder);
        };
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        if constexpr (std::is_default_constructible_v<T>)
            traits.createComponent = []() -> Component* { return new T; };
        using Inherited = void (Component::*)();
        traits.hasFixedUpdate = !requires { requires std::is_same_v<decltype(&T::FixedUpdate), Inherited>; };
        traits.hasUpdate = !requires { requires std::is_same_v<decltype(&T::Update), Inherited>; };
        traits.hasLateUpdate = !requires { requires std::is_same_v<decltype(&T::LateUpdate), Inherited>; };
    } else if constexpr (!std::is_base_of_v<Object, T>) {
        if constexpr (std::is_default_constructible_v<T>)
            traits.createShared = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        if constexpr (requires(T& record, ReadContext& context) { record.OnAfterRead(context); })
            traits.afterRead = [](void* record, ReadContext* context) {
                ReadContext cloning("a copy");
                static_cast<T*>(record)->OnAfterRead(context ? *context : cloning);
            };
        else if constexpr (requires(T& record) { record.OnAfterRead(); })
            traits.afterRead = [](void* record, ReadContext*) { static_cast<T*>(record)->OnAfterRead(); };
        if constexpr (requires(T& record) { record.OnBeforeWrite(); })
            traits.beforeWrite = [](void* record) { static_cast<T*>(record)->OnBeforeWrite(); };
    }
    return traits;
}

template <class T>
TypeInfo& TypeOf()
{
    static TypeInfo& type = *new TypeInfo(typeid(T), TraitsOf<T>());
    return type;
}

} // namespace engine
