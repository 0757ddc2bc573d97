#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace engine {

/// An object tree stored as data (docs/formats/templates.md). It is built once, outside any scene and without
/// running hooks; `Instantiate` clones that.
class Template : public Resource {
public:
    /// Makes one from text, as if it were the file `fileName`.
    static Asset<Template> Parse(std::string_view text, const std::string& fileName = "inline.mould");

    Template(std::string fileName, Json source);

    /// Built when first asked for. Empty for an abstract template, and for a file that only holds named ones.
    Ref<SceneObject> Root();

    Asset<Resource> Member(std::string_view name) override;
    std::vector<std::string> MemberNames() const override;

private:
    friend class TemplateBuilder;

    std::string fileName;
    Json source;
    Ref<SceneObject> root;
    AssetOrigin origin;
    std::vector<std::pair<std::string, Asset<Template>>> members;
};

/// The contents of a scene file.
class SceneTemplate : public Template {
public:
    using Template::Template;
};

/// The root of a built-in template, or its component `T`; empty when there is none.
template <class T = SceneObject>
Ref<T> LoadTemplate(std::string_view path)
{
    const Asset<Template> asset = Assets::Load<Template>(path);
    if constexpr (std::is_same_v<T, SceneObject>)
        return asset ? asset->Root() : nullptr;
    else
        return asset && asset->Root() ? asset->Root()->GetComponent<T>() : nullptr;
}

} // namespace engine
