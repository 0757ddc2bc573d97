#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// `Overlay`: over all cameras, with world space being screen pixels. `Camera`: fills its camera's view, in the same
/// world space as the sprites (an overlay while it has no camera). `World`: stays where its object is put.
ENGINE_ENUM(CanvasMode, Overlay, Camera, World);

/// Draws the UI below its object in hierarchy order, and finds what pointers land on there.
///
/// A canvas inside another is a part of that one, and hides its part while disabled; with `overrideSorting` it has its
/// own sorting layer and order and escapes outer masks. Particles and other renderers below a canvas are drawn in
/// hierarchy order too, unless they name a sorting layer.
class Canvas : public Renderer {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// The outermost canvas on or above an object; null if there is none.
    static Canvas* RootOf(const SceneObject& object);
    /// Makes the root canvases follow the screen and their cameras. Each frame does this before layout.
    static void FitAll();

    /// Mode and camera count on a root canvas only.
    CanvasMode Mode() const { return mode; }
    void SetMode(CanvasMode value);
    Ref<Camera> WorldCamera() const { return camera; }
    void SetWorldCamera(Ref<Camera> value);
    /// The camera that shows it; null for an overlay.
    const Camera* ViewCamera() const;

    /// Screen pixels to a UI unit.
    float ScaleFactor() const;
    /// Sizes and places a root canvas now.
    void Fit();

    Vec3 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec3 worldPoint) const;
    /// The topmost object at a screen point in what this canvas draws; null if there is none.
    SceneObject* ObjectAt(Vec2 screenPoint) const;

    void Draw(DrawList& list) override;
    bool IsSeenBy(const Camera* viewer) const override;
    bool HostsRenderers() const override { return true; }

    bool overrideSorting = false;
    /// How far in front of its camera it stands.
    float planeDistance = 100;

protected:
    void OnAttached() override { RectTransform::Of(Owner()); }
    void OnEnable() override;
    void OnDisable() override;

private:
    /// How a root canvas stands in the world.
    struct Pose {
        Vec2 size{0};
        Vec3 position{0};
        Quat rotation;
        float scale = 0;

        bool operator==(const Pose&) const = default;
    };

    const Canvas& Root() const;

    Pose fitted;
    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera;
};

} // namespace engine
