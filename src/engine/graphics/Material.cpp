/*
 * Holds the look of drawn triangles, with effect values kept by name in two maps, one for numbers
 * and one for vectors; reading a name never adds it.
 */
#include "engine/graphics/Material.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_TYPE(Material, Resource);

void Material::Describe(TypeBuilder<Material>& type)
{
    ENGINE_FIELDS(type, sprite, secondSprite, color, blend, grey, repeat, tiling, offset, fill, values, vectors);
}

Asset<Material> Material::Copy() const
{
    return std::make_shared<Material>(*this);
}

bool Material::Has(std::string_view name) const
{
    // Being set counts, not the value: a number set to 0 is still present, and `Float` then
    // returns that 0 instead of its fallback.
    return values.contains(name) || vectors.contains(name);
}

float Material::Float(std::string_view name, float fallback) const
{
    const auto found = values.find(name);
    return found == values.end() ? fallback : found->second;
}

void Material::SetFloat(std::string_view name, float value)
{
    values[std::string(name)] = value;
}

Vec4 Material::Vector(std::string_view name) const
{
    const auto found = vectors.find(name);
    return found == vectors.end() ? Vec4(0) : found->second;
}

void Material::SetVector(std::string_view name, Vec4 value)
{
    vectors[std::string(name)] = value;
}

} // namespace engine
