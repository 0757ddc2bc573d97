/*
 * Keeps the registry of type descriptions and uses them to read, write, copy and upcast objects
 * known only by a void pointer. Registration stores just a name and a base; the first lookup of
 * fields or methods runs the type's describe function and merges in the base's fields. Reading
 * walks the JSON keys, while the ReadContext tracks the place and decides what a problem leads to.
 */
#include "engine/reflect/TypeInfo.h"

#include "engine/base/Event.h"
#include "engine/base/Log.h"

#include <cxxabi.h>
#include <typeindex>

namespace engine {
namespace {

// `byId` holds every description constructed, `byName` only those that were registered.
struct Registry {
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
};

Registry& Types()
{
    // Created on first call and never destroyed, so statics can use it in whatever order they are
    // set up or torn down.
    static auto& registry = *new Registry;
    return registry;
}

void* Offset(const void* object, std::ptrdiff_t offset)
{
    return const_cast<char*>(static_cast<const char*>(object)) + offset;
}

} // namespace

void ReadContext::Fail(std::string_view problem)
{
    throw Error(Describe(problem));
}

void ReadContext::OutOfRange(std::string_view problem)
{
    LogWarning("{}", Describe(problem));
}

ObjectRef ReadContext::ResolveReference(const std::string& path, const TypeFilter&)
{
    Fail(fmt::format("\"{}\" cannot name an object here", path));
    // Reached only when an override of Fail returns instead of throwing.
    return {};
}

EventBinding ReadContext::ResolveBinding(const std::string& call)
{
    Fail(fmt::format("\"{}\" cannot name a method here", call));
    return {};
}

std::string ReadContext::PlaceText() const
{
    std::string text;
    for (const Step& step : keys) {
        if (step.isIndex)
            text += fmt::format("[{}]", step.index);
        else
            text.append(text.empty() ? "" : ".").append(step.key);
    }
    return text;
}

std::string ReadContext::Describe(std::string_view problem) const
{
    // The keys alone, as errors have always named the place.
    std::string text = source;
    // The first key follows ": " and later ones ".": source "JSON" with keys a, [2], b gives
    // "JSON: a.b: problem".
    const char* separator = ": ";
    for (const Step& step : keys)
        if (!step.isIndex)
            text.append(std::exchange(separator, ".")).append(step.key);
    return text.append(": ").append(problem);
}

void RefMap::Add(ObjectRef from, ObjectRef to)
{
    clones[from.Key()] = to;
}

ObjectRef RefMap::operator()(ObjectRef reference) const
{
    const auto found = clones.find(reference.Key());
    return found != clones.end() ? found->second : reference;
}

void FieldInfo::Inspect(const void* object, const Visitor& visitor) const
{
    // With `store` false a property shows the visitor a temporary copy, so changes to it are lost;
    // a plain field is shown in place.
    property ? property(Offset(object, offset), false, visitor) : visitor(Offset(object, offset));
}

void FieldInfo::Modify(void* object, const Visitor& visitor) const
{
    property ? property(Offset(object, offset), true, visitor) : visitor(Offset(object, offset));
}

// The index is the number of types known before this one, so it has to be taken before the body
// adds this type.
TypeInfo::TypeInfo(const std::type_info& id, Traits traits)
    : traits(traits), name(NameOf(id)), index(Types().byId.size())
{
    Types().byId[id] = this;
}

const TypeInfo* TypeInfo::Find(std::string_view name)
{
    const auto found = Types().byName.find(name);
    return found != Types().byName.end() ? found->second : nullptr;
}

const TypeInfo* TypeInfo::Find(const std::type_info& id)
{
    const auto found = Types().byId.find(id);
    return found != Types().byId.end() ? found->second : nullptr;
}

std::string TypeInfo::NameOf(const std::type_info& id)
{
    // The demangled text is allocated with malloc, hence std::free; on failure the pointer is null
    // and the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : id.name();
}

void TypeInfo::Register(std::string_view registeredName)
{
    name = registeredName;
    // On a duplicate the first type keeps the entry, and this one can't be found by name.
    if (!Types().byName.emplace(name, this).second)
        ReportError(
            fmt::format("two types are registered as \"{}\"; give one another name with ENGINE_TYPE_NAMED", name));
}

// Has to be called before Complete merges the base's fields, at registration or from the describe
// function.
void TypeInfo::SetBase(const TypeInfo& baseType, std::ptrdiff_t offset)
{
    base = &baseType;
    baseOffset = offset;
}

void TypeInfo::AddField(FieldInfo field)
{
    fields.push_back(std::move(field));
}
void TypeInfo::AddField(std::string_view fieldName, const ValueType& valueType, FieldUse use, std::ptrdiff_t offset)
{
    AddField({std::string(fieldName), &valueType, use, offset});
}
void TypeInfo::AddMethod(MethodInfo method)
{
    methods.push_back(std::move(method));
}

// Described on first use rather than at registration, when other statics may not exist yet.
void TypeInfo::Complete() const
{
    if (complete)
        return;
    auto& self = const_cast<TypeInfo&>(*this);
    // Marked before describing, so that a lookup made meanwhile sees the fields added so far
    // instead of recursing.
    self.complete = true;
    if (traits.describe)
        traits.describe(self);
    if (!base)
        return;
    // A copy, because offsets are shifted for this type: a field at 16 in a base that lies at 8
    // ends up at 24.
    std::vector<FieldInfo> inherited = base->Fields();
    for (FieldInfo& field : inherited)
        field.offset += baseOffset;
    self.fields.insert(fields.begin(), inherited.begin(), inherited.end());
}

const std::vector<FieldInfo>& TypeInfo::Fields() const
{
    Complete();
    return fields;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const
{
    Complete();
    // Searched from the back, where the type's own fields are, so they hide inherited ones of the
    // same name.
    const auto found = std::ranges::find(fields.rbegin(), fields.rend(), fieldName, &FieldInfo::name);
    return found != fields.rend() ? &*found : nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const
{
    Complete();
    if (const auto found = std::ranges::find(methods, methodName, &MethodInfo::name); found != methods.end())
        return &*found;
    // Methods aren't merged as fields are; their calls take an Object&, so the base's work without
    // an offset.
    return base ? base->FindMethod(methodName) : nullptr;
}

void* TypeInfo::Upcast(void* object, const TypeInfo& target) const
{
    if (this == &target)
        return object;
    // The base may be set only by the describe function, so it isn't known before this. Each step
    // up adds its own offset.
    Complete();
    return base ? base->Upcast(Offset(object, baseOffset), target) : nullptr;
}

void TypeInfo::Read(void* object, const Json& json, ReadContext& context) const
{
    // In an asset a bare string stands for the record's first text key: "hello" is read as {"key":
    // "hello"} if that field is named key. The second pass gets an object, so the recursion ends
    // there.
    if (json.IsString() && context.IsAsset()) {
        const auto key = std::ranges::find(Fields(), FieldUse::TextKey, &FieldInfo::use);
        if (key != Fields().end())
            return Read(object, Json::Object({{key->name, json}}), context);
    }
    // An accepted null goes on to the afterRead hook; without mending it fails like any other
    // value that isn't an object.
    if (json.IsNull() && context.NoticesMending())
        context.Tolerated(fmt::format("null where the fields of {} belong", name));
    else if (!json.IsObject())
        return context.Fail(fmt::format("expected the fields of {}", name));
    for (const auto& [key, value] : json.Members()) {
        // Lasts for one member, so that problems in it, an unknown key included, are reported
        // under its key.
        const ReadContext::Scope scope(context, key);
        if (const FieldInfo* field = FindField(key))
            field->Modify(object, [&](void* target) { field->type->read(target, value, context); });
        else if (context.IsAsset() && !(key == "type" && value.AsString() == name))
            context.Fail(fmt::format("{} has no such field", name));
    }
    // A null was already reported as a whole, so its fields aren't listed one by one.
    if (json.IsObject() && context.NoticesMending())
        for (const FieldInfo& field : Fields())
            if (field.stored && !json.Has(field.name))
                context.Missing(field.name);
    if (traits.afterRead)
        traits.afterRead(object, &context);
}

Json TypeInfo::Write(const void* object) const
{
    // Runs before any field is looked at, since the hook may change the object, even though it
    // came in as const.
    if (traits.beforeWrite)
        traits.beforeWrite(const_cast<void*>(object));
    std::vector<Json::Member> members;
    for (const FieldInfo& field : Fields())
        if (field.stored)
            field.Inspect(object, [&](void* value) { members.push_back({field.name, field.type->write(value)}); });
    return Json::Object(std::move(members));
}

void TypeInfo::Copy(void* to, const void* from, const RefMap& map) const
{
    for (const FieldInfo& field : Fields()) {
        if (!field.property)
            field.type->copy(Offset(to, field.offset), Offset(from, field.offset), map);
        else if (field.stored)
            field.Inspect(from, [&](void* source) {
                field.Modify(to, [&](void* target) { field.type->copy(target, source, map); });
            });
    }
    // The null context tells the hook that this is a copy, not a reading.
    if (traits.afterRead)
        traits.afterRead(to, nullptr);
}

} // namespace engine
