#pragma once

#include "engine/assets/Assets.h"

/// Gives an asset a name by which it can be asked for: that of this record's file, in `Folder`.
class AssetReferenceSO : public engine::Resource {
public:
    static constexpr char Folder[] = "AssetReferences";

    static void Describe(engine::TypeBuilder<AssetReferenceSO>& type);

    engine::Asset<engine::Resource> asset;
};
