/*
 * Turns the text and JSON that describe an animated property into a binding and up to four
 * channels. Parse only splits the text; Bind later looks up the path and field below a given root,
 * so one parsed property can be bound under several roots. A value keeps its channel count, by
 * which Over knows what to replace in a base.
 */
#include "engine/tween/AnimatedProperty.h"

#include "engine/base/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/scene/Component.h"
#include "engine/tween/Channels.h"

namespace engine {
namespace {

bool IsColor(std::string_view text)
{
    // Six or eight hex digits after the #; other strings never reach the colour codec.
    return (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
}

std::optional<PropertyBinding> BindAnywhere(SceneObject& object, const std::string& field)
{
    // The object's own field goes first, then its components in order, so the first match wins.
    if (auto binding = PropertyBinding::Bind(object, field))
        return binding;
    for (const Ref<Component>& component : object.Components())
        if (auto binding = PropertyBinding::Bind(object, component->Type().Name() + "." + field))
            return binding;
    return std::nullopt;
}

std::optional<PropertyBinding> BindAlpha(SceneObject& object)
{
    // A group fades everything in it, so it goes before a picture on the same object.
    for (const char* field : {"CanvasGroup.alpha", "alpha", "color.a"})
        if (auto binding = BindAnywhere(object, field))
            return binding;
    return std::nullopt;
}

} // namespace

std::optional<AnimatedValue> AnimatedValue::Read(const Json& json)
{
    // The number fills all four slots, which lets Over return them whole for a count of 1.
    if (json.IsNumber())
        return AnimatedValue{Vec4(json.AsFloat()), 1};
    if (json.IsString() && IsColor(json.AsString()))
        return AnimatedValue{ToChannels(FromJson<Color>(json)), 4};

    const std::vector<Json>& items = json.Items();
    // The upper limit also keeps the loop below from writing past the four slots.
    if (items.size() < 2 || items.size() > 4 || !std::ranges::all_of(items, &Json::IsNumber))
        return std::nullopt;
    AnimatedValue value;
    for (const Json& item : items)
        value.numbers[value.count++] = item.AsFloat();
    return value;
}

Vec4 AnimatedValue::Over(Vec4 base) const
{
    if (count == 1)
        return numbers;
    for (int channel = 0; channel < count; ++channel)
        base[channel] = numbers[channel];
    return base;
}

// "Child:color.a+" gives the path "Child", the field "color.a" and relative set. Without a colon
// the path stays empty, which Bind takes as the root itself.
AnimatedProperty AnimatedProperty::Parse(std::string_view text)
{
    AnimatedProperty property;
    property.relative = text.ends_with('+');
    if (property.relative)
        text.remove_suffix(1);
    if (const size_t colon = text.rfind(':'); colon != std::string_view::npos) {
        property.objectPath = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    property.field = text;
    return property;
}

std::optional<PropertyBinding> AnimatedProperty::Bind(SceneObject& root) const
{
    SceneObject* object = objectPath.empty() ? &root : root.Find(objectPath).Get();
    if (!object)
        return std::nullopt;
    auto binding = field == "alpha" ? BindAlpha(*object) : BindAnywhere(*object, field);
    if (!binding)
        ReportError(fmt::format("{} has no property \"{}\" to animate", object->Path(), field));
    return binding;
}

} // namespace engine
