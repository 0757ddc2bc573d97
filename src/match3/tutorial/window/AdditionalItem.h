#pragma once

#include "core/Basics.h"

namespace engine {
class RectTransform;
}

namespace Match3Engine {

/// A hand or an arrow that a tutorial step puts on what it talks about.
class AdditionalItem : public Component {
public:
    static void Describe(TypeBuilder<AdditionalItem>& type);
    /// Shows its graphic for touch screens.
    static void EnableHand(const AdditionalItem& item);

    /// A copy of this template, on top of the other children of `root`.
    virtual Ref<AdditionalItem> CreateItem(Ref<SceneObject> root);
    virtual void DestroyItem();
    engine::RectTransform& rectTransform() const;
    /// Puts it upright on a world position, and from there `offset` design pixels further.
    void PlaceAt(Vec2 position, Vec2 offset = Vec2(0));

    void OnStart() override;

private:
    std::string key;
    Ref<SceneObject> webGL, mobile;
    bool enableFromStart = false;
};

class AdditionalHandItem : public AdditionalItem {};
class AdditionalShowItem : public AdditionalItem {};
class AdditionalSwapItem : public AdditionalItem {};

} // namespace Match3Engine
