/*
 * Looks up a property name on a scene object once and keeps the target, its field description and
 * an optional channel, so that later reads and writes skip the search. Bind yields nothing unless
 * the field exists and has that channel. Every access then checks the target first, and does
 * nothing or gives zeros or null once it is gone.
 */
#include "engine/reflect/PropertyBinding.h"

#include "engine/scene/Component.h"

namespace engine {
namespace {

using DirectSetter = void (*)(SceneObject&, Vec4);

DirectSetter TransformSetter(std::string_view property)
{
    if (property == "position")
        return [](SceneObject& object, Vec4 numbers) { object.SetLocalPosition(Vec3(numbers)); };
    if (property == "scale")
        return [](SceneObject& object, Vec4 numbers) { object.SetLocalScale(Vec3(numbers)); };
    if (property == "rotation")
        return [](SceneObject& object, Vec4 numbers) { object.SetLocalAngle(numbers.x); };
    return nullptr;
}

} // namespace

std::optional<PropertyBinding> PropertyBinding::Bind(SceneObject& object, std::string_view property)
{
    PropertyBinding binding;
    // Matched before a channel is split off, so "position" gets a setter while "position.x" goes
    // through Modify.
    binding.setDirectly = TransformSetter(property);
    if (property.size() > 2 && property[property.size() - 2] == '.') {
        const size_t letter = std::string_view("xyzwrgba").find(property.back());
        if (letter != std::string_view::npos) {
            // Both spellings share the four channels: 'g' is found at 5, and 5 % 4 gives 1, the
            // same as 'y'.
            binding.channel = static_cast<int>(letter % 4);
            property.remove_suffix(2);
        }
    }
    Object* target = &object;
    if (const size_t dot = property.find('.'); dot != std::string_view::npos) {
        const TypeInfo* type = TypeInfo::Find(property.substr(0, dot));
        target = binding.component = type ? object.GetComponent(*type).Get() : nullptr;
        property.remove_prefix(dot + 1);
    }
    binding.field = target ? target->Type().FindField(property) : nullptr;
    if (!binding.field || binding.channel >= binding.field->type->channels)
        return std::nullopt;
    binding.target = ObjectRef(target);
    // Field offsets count from the start of the most derived object, which need not be where its
    // Object base lies.
    binding.whole = dynamic_cast<void*>(target);
    return binding;
}

Vec4 PropertyBinding::Get() const
{
    Vec4 numbers(0);
    if (target && Channels() > 0)
        field->Inspect(whole, [&](void* value) { numbers = field->type->toNumbers(value); });
    return channel >= 0 ? Vec4(numbers[channel], 0, 0, 0) : numbers;
}

Json PropertyBinding::ToJson() const
{
    Json json;
    if (target)
        field->Inspect(whole, [&](void* value) { json = field->type->write(value); });
    return target && channel >= 0 ? Json(Get().x) : json;
}

void PropertyBinding::Set(Vec4 numbers) const
{
    if (Channels() == 0 || !target)
        return;
    // Set only for a bare transform name, so `whole` is the scene object here, never a component.
    if (setDirectly)
        return setDirectly(*static_cast<SceneObject*>(whole), numbers);
    Modify([&](void* value) {
        // The other channels are read back first: 9 for channel 1 of (1, 2, 3) stores (1, 9, 3).
        if (channel >= 0) {
            const float number = numbers.x;
            numbers = field->type->toNumbers(value);
            numbers[channel] = number;
        }
        field->type->fromNumbers(value, numbers);
    });
}

void PropertyBinding::Assign(const Json& value, ReadContext& context) const
{
    if (channel >= 0)
        return Set(Vec4(value.AsFloat()));
    Modify([&](void* stored) { field->type->read(stored, value, context); });
}

void PropertyBinding::Modify(const FieldInfo::Visitor& visitor) const
{
    if (!target)
        return;
    field->Modify(whole, visitor);
    // A property's setter has already run component code; a plain field was written behind the
    // component's back, so it has to be told.
    if (component && !field->property)
        component->OnFieldsChanged();
}

} // namespace engine
