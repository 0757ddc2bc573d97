// The parts of a building's looks that show, hide, move or scale the objects below them one by one.
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "town/buildings/skins/BuildingSkinComponent.h"

namespace engine {
class SpriteRenderer;
}

namespace BuildingChildItems {

/// Whether a moving child first goes back to its start.
ENGINE_ENUM(MovementType, From, To);

/// One object below a part, with when and how fast it takes part in the change of look.
struct ChildItem {
    static void Describe(TypeBuilder<ChildItem>& type);

    Ref<SceneObject> child;
    float duration = 0.2f;
    float delayDuration = 0;

    /// Whether `time` lies in the item's stretch of the change, which a frame's `delta` widens.
    bool InWindow(float time, float delta) const;
    bool PastWindow(float time, float delta) const;
};

/// An object that slides from its start to its end position.
struct ChildMoveItem : ChildItem {
    static void Describe(TypeBuilder<ChildMoveItem>& type);

    /// One frame's move, `delta` being the seconds that the change went on by.
    void Move(float time, float delta, bool activate) const;
    void Step(float time, float delta, bool activate) const { Move(time, delta, activate); }
    void ToStart() const;
    void ToEnd() const;

    /// Closer than this to the end, it snaps there.
    float maxDistanceDelta = 0.015f;
    Vec3 startPosition{0};
    Vec3 endPosition{0};
    MovementType movementType = MovementType::From;
};

/// An object that grows from its start to its end scale.
struct ChildScaleItem : ChildItem {
    static void Describe(TypeBuilder<ChildScaleItem>& type);

    void Scale(float time, float delta, bool activate) const;
    void Step(float time, float delta, bool activate) const { Scale(time, delta, activate); }
    void ToStart() const;
    void ToEnd() const;

    float maxScaleDelta = 0.15f;
    Vec3 startScale{1};
    Vec3 endScale{1};
};

} // namespace BuildingChildItems

/// A part whose direct children show and hide with it.
class BuildingSkinChildItem : public BuildingSkinComponent {
public:
    static void Describe(TypeBuilder<BuildingSkinChildItem>& type);

    void ForceSetSkin(bool value) override;
    void SetSkin(bool value, BuildingTransitionType type) override;
    /// Collects the direct children, in order.
    virtual void CollectChilds();
    void OnStart() override { CollectChilds(); }

    /// Its change, while it runs; may be empty.
    engine::Tween tween;
    int childCount = 0;

protected:
    /// The course that moving and growing parts share. Hidden, the children wait on their starts; chosen, the part's
    /// clock runs from 0 to its duration, each child takes its step within its own stretch, and all end on their ends.
    template <class Part, class Item>
    void RunItems(Part& part, std::vector<Item> Part::* items, bool value, bool fromStart);
    /// Shows or hides the part and puts every child on its end.
    template <class Item>
    void EndItems(const std::vector<Item>& items);

    bool _value = false;
    std::vector<Ref<SceneObject>> childs;
};

/// A part that tints all the sprites below it when it shows or hides.
class BuildingSkinHideChildItem : public BuildingSkinChildItem {
public:
    ENGINE_NESTED_ENUM(Visible, notVisible, visible);

    static void Describe(TypeBuilder<BuildingSkinHideChildItem>& type);

    void SetSkin(bool value, BuildingTransitionType type) override;
    void OnComplete() override;

    /// Whether the tint follows the look: clear while shown, white while hidden.
    bool dependentWithState = false;
    Visible alpha = Visible::visible;
    float duration = 1;
    float delayDuration = 1;
    engine::Ease ease = engine::Ease::Linear;
    Color color = Color::White();

private:
    std::vector<Ref<engine::SpriteRenderer>> renderers;
    bool _renderersFound = false;
};

/// A part whose children slide into place one after another when it is chosen.
class BuildingSkinMoveChildItem : public BuildingSkinChildItem {
public:
    using MovementType = BuildingChildItems::MovementType;

    static void Describe(TypeBuilder<BuildingSkinMoveChildItem>& type);

    void SetSkin(bool value, BuildingTransitionType type) override;
    /// Shows or hides the part and puts every child on its end.
    void OnComplete() override;

    float duration = 1;
    float delay = 0;
    engine::Ease ease = engine::Ease::Linear;
    MovementType movementType = MovementType::From;
    float time = 0;
    std::vector<BuildingChildItems::ChildMoveItem> childItems;
};

/// A part whose children grow into place one after another when it is chosen.
class BuildingSkinScaleChildItem : public BuildingSkinChildItem {
public:
    static void Describe(TypeBuilder<BuildingSkinScaleChildItem>& type);

    void SetSkin(bool value, BuildingTransitionType type) override;
    void OnComplete() override;

    float duration = 1;
    float delay = 0;
    engine::Ease ease = engine::Ease::Linear;
    float time = 0;
    std::vector<BuildingChildItems::ChildScaleItem> childItems;
};
