#pragma once

#include "match3/screens/hud/FlyingItem.h"

namespace engine {
class SpriteRenderer;
}

/// A flying copy that is a sprite; it swells as it passes the bend of its path.
class CollectingItemTool : public FlyingItem {
public:
    static void Describe(TypeBuilder<CollectingItemTool>& type);

    // Each returns the length of its clip.
    float PopupFromSlots() { return Play(popupClip, popupPS); }
    float HitPanel() { return Play(hitClip, hitPS); }
    float FlytoAnim() { return Play(flytoClip); }
    /// The distances are those of the path's nearest and farthest points from `keyPos`.
    void SetKeyPoint(Vec3 keyPos, float minDistance, float maxDistance);
    void setLayerOrder(int id);

    void Update() override;

    Ref<SceneObject> Art;
    Ref<engine::SpriteRenderer> ArtSr;

private:
    float Share(float distance) const;

    Vec3 KeyPoint{0};
    float minDistance = 0;
    float maxDistance = 0;
    bool isReady = false;
    std::string flytoClip;
};
