/*
 * Holds a tree of plain data that leads from a bundle through its atlases and sprites to the
 * renderers in the scene. LocationBundlesController walks the parts and hands copies of them to
 * its tasks, which set the sprites.
 */
#pragma once

#include "core/Basics.h"

namespace engine {
class SpriteRenderer;
}

/// Lists, in the town's scene, which sprite of which bundle goes onto which renderers.
class LocationAssetManager : public Component {
public:
    struct LocationSprites {
        static void Describe(TypeBuilder<LocationSprites>& type);

        std::string spritePath;
        // One sprite may go onto several renderers; the load task logs and skips empty references.
        std::vector<Ref<engine::SpriteRenderer>> spriteRenderers;
    };

    struct LocationSpritesAtlas {
        static void Describe(TypeBuilder<LocationSpritesAtlas>& type);

        std::string spriteAtlasName;
        std::vector<LocationSprites> assets;
    };

    struct LocationPart {
        static void Describe(TypeBuilder<LocationPart>& type);

        // The base name, to which the controller appends the variant or the common postfix.
        std::string bundleName;
        std::vector<LocationSpritesAtlas> atlases;
    };

    static void Describe(TypeBuilder<LocationAssetManager>& type);
    static Ref<LocationAssetManager> Instance() { return instance; }

    /// An empty part for an unknown name.
    LocationPart GetPart(const std::string& bundleName) const;

    // The component created last is the one that Instance returns.
    void OnCreate() override { instance = this; }

    std::vector<LocationPart> locationParts;

private:
    static inline Ref<LocationAssetManager> instance;
};
