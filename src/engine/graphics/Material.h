#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/graphics/Sprite.h"

#include <map>
#include <string>

namespace engine {

ENGINE_ENUM(Blend, Normal, Additive);

ENGINE_ENUM(FillDirection, Up, Down, Left, Right);

/// How triangles are coloured: a blend, a tint and named values that switch effects on ("_Filled", "_Lighter", ...).
/// docs/formats/materials.md lists the names. A material is shared by all who use it; `Copy` it to change one user.
class Material : public Resource {
public:
    static void Describe(TypeBuilder<Material>& type);

    Asset<Material> Copy() const;

    bool Has(std::string_view name) const;
    float Float(std::string_view name, float fallback = 0) const;
    void SetFloat(std::string_view name, float value);
    Vec4 Vector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);

    /// What meshes, lines and images without a sprite of their own show ("_MainTex").
    Asset<Sprite> sprite;
    /// Shown through a mesh's `secondUv`.
    Asset<Sprite> secondSprite;
    Color color;
    Blend blend = Blend::Normal;
    bool grey = false;
    /// The sprite repeats beyond 0..1. A tiling or an offset implies it.
    bool repeat = false;
    Vec2 tiling{1};
    /// Scrolls the sprite, in sprite sizes.
    Vec2 offset{0};
    /// The way in which "_Filled" and "_Progress" grow.
    FillDirection fill = FillDirection::Up;

private:
    std::map<std::string, float, std::less<>> values;
    std::map<std::string, Vec4, std::less<>> vectors;
};

} // namespace engine
