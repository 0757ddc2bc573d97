#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

class GiftNode;

/// The view of one reward. Its templates are in "RewardPrefabs".
class UIBaseGift : public Component {
public:
    static constexpr char AppearClip[] = "ScrapsAppear";
    static constexpr char IdleClip[] = "ScrapsHaleLoop";

    static void Describe(TypeBuilder<UIBaseGift>& type);

    /// A view of the gift as the last child of `parent`; empty when the gift has no template.
    static Ref<UIBaseGift> Make(const Asset<GiftNode>& node, Ref<SceneObject> parent);

    virtual Asset<GiftNode> Origin() const { return origin; }
    virtual void SetOrigin(Asset<GiftNode> node) { origin = std::move(node); }
    /// The amount and the glow effect only ever shrink.
    void SetScale(float scale);
    void PlayClip(const std::string& clip);

    Ref<engine::Image> icon;
    Ref<SceneObject> Glowbg;
    Ref<engine::ClipPlayer> animationController;
    Ref<engine::Image> ribbon;
    /// The amount.
    Ref<engine::Text> TMPText;
    Ref<SceneObject> glowFX;

protected:
    Asset<GiftNode> origin;
};
