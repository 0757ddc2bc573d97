#pragma once

#include "engine/reflect/PropertyBinding.h"

namespace engine {

/// A number, vector or colour given to a property. One number sets every channel; channels left out are left alone.
struct AnimatedValue {
    /// Nothing for what is not a number, a list of two to four numbers or a colour.
    static std::optional<AnimatedValue> Read(const Json& json);

    /// `base` with the given channels replaced.
    Vec4 Over(Vec4 base) const;

    Vec4 numbers{0};
    int count = 0;
};

/// What a clip's track or a template's tween moves: "Child/Grandchild:property". See docs/formats/clips.md.
struct AnimatedProperty {
    static AnimatedProperty Parse(std::string_view text);

    /// Nothing when the object is missing, or, with an engine error, when it has no such property.
    std::optional<PropertyBinding> Bind(SceneObject& root) const;

    std::string objectPath;
    std::string field;
    /// Values are offsets from what the property was at first.
    bool relative = false;
};

} // namespace engine
