// Marks and hooks for a template editor. The running game reads none of them.
#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"

/// Marks a field that takes one transform value of an object that is dropped on it.
struct DropPropertyAttribute {
    enum class Type { Position, Rotation, LossyScale, LocalPosition, LocalRotation, LocalScale };

    Type type = Type::Position;
};

/// Marks an enumeration that is edited as a set of flags.
struct EnumFlagsAttribute {};

/// Marks a field that names a sorting layer.
struct SortingLayerAttribute {};

/// Marks a field whose asset is stored as a path, a bundle and a name in three other fields.
struct AssetPathAttribute {
    static constexpr char STRING_EMPTY[] = "";

    const engine::TypeInfo* type = nullptr;
    std::string propertyPath;
    std::string propertyBundleName;
    std::string propertyAssetName;
    bool fullPath = false;
    // What the editor has made of them.
    std::string assetPath;
    std::string assetBundleName;
    std::string assetName;
    engine::Asset<engine::Resource> assetObject;
};

/// Marks a field that holds the id of an asset.
struct GUIDToAssetAttribute {
    const engine::TypeInfo* type = nullptr;
};

/// Marks a field that names an asset reference.
struct AssetReferenceAttribute {};

/// Hears that an instance has been brought up to date with its template.
struct MouldExtension {
    static void OnMouldInstanceUpdate(engine::Ref<engine::SceneObject> /*instance*/) {}
};
