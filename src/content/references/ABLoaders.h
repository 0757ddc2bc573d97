#pragma once

#include "core/Basics.h"

namespace engine {
class Image;
class RawImage;
class Skeleton;
class Sprite;
} // namespace engine

/// Gives a target that has no art of its own an asset of a loaded bundle.
class ABLoader : public Component {
public:
    static void Describe(TypeBuilder<ABLoader>& type);

    std::string bundleName;
    std::string fullPath;
};

class ABLoaderTexture : public ABLoader {
public:
    static void Describe(TypeBuilder<ABLoaderTexture>& type);

    void OnCreate() override;

    Ref<engine::Image> target;
};

class ABLoaderRawTexture : public ABLoader {
public:
    static void Describe(TypeBuilder<ABLoaderRawTexture>& type);

    void StartLoad();

    Ref<engine::RawImage> target;
};

class ABLoaderSpine : public ABLoader {
public:
    static void Describe(TypeBuilder<ABLoaderSpine>& type);

    void OnCreate() override;

    Ref<engine::Skeleton> target;
    std::string initSkin;
};

/// For a skeleton in the world, which loads just as one in the UI does.
class ABLoaderSpineAnim : public ABLoaderSpine {};

/// Keeps a picture loaded for as long as its object exists.
class TextureContainer : public Component {
public:
    static void Describe(TypeBuilder<TextureContainer>& type);

    Asset<engine::Sprite> texture;
};
