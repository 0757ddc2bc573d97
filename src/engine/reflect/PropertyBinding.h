#pragma once

#include "engine/reflect/TypeInfo.h"

#include <optional>

namespace engine {

class SceneObject;

/// A described field of one object or component, found once and then set cheaply. A destroyed target is harmless.
class PropertyBinding {
public:
    /// `property` is a field of the object ("position", "scale", "rotation", "euler", "active") or "Type.field" of
    /// one of its components, either followed by one channel (".x" to ".w", ".r" to ".a").
    static std::optional<PropertyBinding> Bind(SceneObject& object, std::string_view property);

    bool IsAlive() const { return static_cast<bool>(target); }
    /// How many numbers the property has; 0 for one that can only be set with `Assign`.
    int Channels() const { return channel >= 0 ? 1 : field->type->channels; }
    const ValueType& Type() const { return *field->type; }

    Vec4 Get() const;
    /// The value as typed JSON has it; null for a destroyed target.
    Json ToJson() const;
    void Set(Vec4 numbers) const;
    /// Reads a value as a template would: a sprite's path, a text.
    void Assign(const Json& value, ReadContext& context) const;

private:
    void Modify(const FieldInfo::Visitor& visitor) const;

    ObjectRef target;
    void* whole = nullptr;
    Component* component = nullptr;
    const FieldInfo* field = nullptr;
    int channel = -1;
    /// A way round the description for what is animated most: the transform.
    void (*setDirectly)(SceneObject&, Vec4) = nullptr;
};

} // namespace engine
