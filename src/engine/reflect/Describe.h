// What a .cpp needs to describe and register its type:
//
//     ENGINE_TYPE(Crate, Block);
//
//     void Crate::Describe(engine::TypeBuilder<Crate>& type)
//     {
//         ENGINE_FIELDS(type, planks, sprites);
//         ENGINE_REQUIRED(type, clips);
//         ENGINE_METHODS(type, Hit);
//     }
//
// A plain record needs only `Describe`. It may have `OnAfterRead()` and `OnBeforeWrite()`.
#pragma once

#include "engine/base/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/routines/Routine.h"

#include <bit>

/// Lets assets name a component, a settings asset or a polymorphic record, and gives it the description of `Base`:
/// its nearest base that has one (`engine::Component`, `engine::Resource`, ...), or `void`.
#define ENGINE_TYPE(T, Base) ENGINE_TYPE_NAMED(T, Base, #T)
#define ENGINE_TYPE_NAMED(T, Base, name)                                                                               \
    [[maybe_unused]] static const bool ENGINE_JOIN(typeRegistered, __COUNTER__) = ::engine::RegisterType<T, Base>(name)

/// Describe members under their own names. The content check wants required fields set, and text keys translated.
#define ENGINE_FIELDS(type, ...) ENGINE_EACH(ENGINE_ONE_FIELD, type, Plain, __VA_ARGS__)
#define ENGINE_REQUIRED(type, ...) ENGINE_EACH(ENGINE_ONE_FIELD, type, Required, __VA_ARGS__)
#define ENGINE_TEXT_KEYS(type, ...) ENGINE_EACH(ENGINE_ONE_FIELD, type, TextKey, __VA_ARGS__)
#define ENGINE_METHODS(type, ...) ENGINE_EACH(ENGINE_ONE_METHOD, type, , __VA_ARGS__)

// clang-format off
#define ENGINE_ONE_FIELD(type, use, name) .Field(#name, &std::remove_reference_t<decltype(type)>::Self::name, ::engine::FieldUse::use)
#define ENGINE_ONE_METHOD(type, use, name) .Method(#name, &std::remove_reference_t<decltype(type)>::Self::name)
#define ENGINE_EACH(one, type, use, ...) type ENGINE_SCAN64(ENGINE_EACH_STEP(one, type, use, __VA_ARGS__))
#define ENGINE_EACH_STEP(one, type, use, first, ...) one(type, use, first) __VA_OPT__(ENGINE_EACH_AGAIN ENGINE_CALL(one, type, use, __VA_ARGS__))
#define ENGINE_EACH_AGAIN() ENGINE_EACH_STEP
#define ENGINE_CALL ()
#define ENGINE_SCAN64(...) ENGINE_SCAN16(ENGINE_SCAN16(ENGINE_SCAN16(ENGINE_SCAN16(__VA_ARGS__))))
#define ENGINE_SCAN16(...) ENGINE_SCAN4(ENGINE_SCAN4(ENGINE_SCAN4(ENGINE_SCAN4(__VA_ARGS__))))
#define ENGINE_SCAN4(...) ENGINE_SCAN(ENGINE_SCAN(ENGINE_SCAN(ENGINE_SCAN(__VA_ARGS__))))
#define ENGINE_SCAN(...) __VA_ARGS__
#define ENGINE_JOIN(a, b) ENGINE_JOIN_EXPANDED(a, b)
#define ENGINE_JOIN_EXPANDED(a, b) a##b
// clang-format on

namespace engine {
namespace describing {

void StartOn(Object& host, Routine routine);

template <class Parameter>
Parameter ArgumentAs(const std::any& argument)
{
    if (const auto* exact = std::any_cast<Parameter>(&argument))
        return *exact;
    if constexpr (std::is_same_v<Parameter, std::string>)
        if (const auto* literal = std::any_cast<const char*>(&argument))
            return *literal;
    if constexpr (std::is_arithmetic_v<Parameter> || std::is_enum_v<Parameter> ||
                  std::is_same_v<Parameter, std::string>)
        if (const auto* json = std::any_cast<Json>(&argument))
            return FromJson<Parameter>(*json);
    throw Error("a method called by name needs a {}", TypeInfo::NameOf(typeid(Parameter)));
}

template <class T, class Call, class... Args>
void Invoke(T& target, Call call, Args... args)
{
    if constexpr (std::is_same_v<std::invoke_result_t<Call, T&, Args&...>, Routine>)
        StartOn(target, std::invoke(call, target, args...));
    else
        std::invoke(call, target, args...);
}

/// What an argument is held as: a view needs a text to look at.
template <class Parameter>
using ArgumentFor =
    std::conditional_t<std::is_same_v<Parameter, std::string_view>, std::string, std::remove_cvref_t<Parameter>>;

template <class Result, class Owner, class Parameter>
ArgumentFor<Parameter> ParameterOf(Result (Owner::*)(Parameter));
template <class Result, class Owner, class Parameter>
ArgumentFor<Parameter> ParameterOf(Result (Owner::*)(Parameter) const);

} // namespace describing

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::Base()
{
    // A member pointer is an offset, and converting it to the derived class adds that of the base.
    const auto atStart = std::bit_cast<char B::*>(std::ptrdiff_t(0));
    type.SetBase(TypeOf<B>(), std::bit_cast<std::ptrdiff_t>(static_cast<char T::*>(atStart)));
    return *this;
}

template <class T>
template <class F, class Owner>
TypeBuilder<T>& TypeBuilder<T>::Field(std::string_view name, F Owner::* member, FieldUse use)
{
    type.AddField(name, ValueTypeOf<F>(), use, std::bit_cast<std::ptrdiff_t>(static_cast<F T::*>(member)));
    return *this;
}

template <class T>
template <class Getter, class Setter>
TypeBuilder<T>& TypeBuilder<T>::Property(std::string_view name, Getter getter, Setter setter)
{
    return AddProperty(name, getter, setter, true);
}

template <class T>
template <class Getter, class Setter>
TypeBuilder<T>& TypeBuilder<T>::Alias(std::string_view name, Getter getter, Setter setter)
{
    return AddProperty(name, getter, setter, false);
}

template <class T>
template <class Getter, class Setter>
TypeBuilder<T>& TypeBuilder<T>::AddProperty(std::string_view name, Getter getter, Setter setter, bool stored)
{
    using Value = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
    const auto access = [getter, setter](void* object, bool store, const FieldInfo::Visitor& visitor) {
        Value value = std::invoke(getter, *static_cast<T*>(object));
        visitor(&value);
        if (store)
            std::invoke(setter, *static_cast<T*>(object), std::move(value));
    };
    type.AddField({std::string(name), &ValueTypeOf<Value>(), FieldUse::Plain, 0, access, stored});
    return *this;
}

template <class T>
template <class Call>
TypeBuilder<T>& TypeBuilder<T>::Method(std::string_view name, Call call)
{
    type.AddMethod({std::string(name), [call](Object& target, [[maybe_unused]] const std::any& argument) {
                        if constexpr (std::is_invocable_v<Call, T&>)
                            describing::Invoke(static_cast<T&>(target), call);
                        else
                            describing::Invoke(
                                static_cast<T&>(target), call,
                                describing::ArgumentAs<decltype(describing::ParameterOf(call))>(argument));
                    }});
    return *this;
}

template <class T, class Base>
bool RegisterType(std::string_view name)
{
    TypeOf<T>().Register(name);
    if constexpr (!std::is_void_v<Base>)
        TypeBuilder<T>(TypeOf<T>()).template Base<Base>();
    return true;
}

} // namespace engine
