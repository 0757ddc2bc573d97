#pragma once

#include "core/Basics.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "ui/UiFwd.h"

class UIScrollRectPageDot;

/// A strip of pages that is swiped sideways and comes to rest on one of them. The pages are its object's children.
class UIScrollRect : public Component, public engine::DragHandler {
public:
    ENGINE_NESTED_ENUM(MovementType, Elastic, Clamped);

    static void Describe(TypeBuilder<UIScrollRect>& type);

    /// Counts the active pages and goes to the first.
    virtual void Init();
    /// Fills that page holder if it is not in use; neither the first nor the last two can be filled so.
    virtual void AddTab(Ref<SceneObject> item, int pageNumber);
    /// Fills the first page holder not in use, other than the last two.
    virtual void AddTab(Ref<SceneObject> item);
    virtual int GetSize() const { return size; }
    /// Glides there; a page that doesn't exist is ignored.
    virtual void SetCurrent(int i);
    virtual void SetCurrentImmediately(int i);
    virtual void NextTab() { SetCurrent(current + 1); }
    virtual void PreviousTab() { SetCurrent(current - 1); }
    virtual void SetLast(bool immediately) { GoTo(size - 1, immediately); }
    virtual void SetSecondFromEnd(bool immediately) { GoTo(size - 2, immediately); }

    bool AcceptsDrag(Vec2 direction) const override { return std::abs(direction.x) >= std::abs(direction.y); }
    void OnBeginDrag(const engine::PointerEvent& pointer) override;
    void OnDrag(const engine::PointerEvent& pointer) override;
    void OnEndDrag(const engine::PointerEvent& pointer) override;
    void OnStart() override;
    void Update() override;

    int current = 0;

protected:
    int size = 0;
    /// The smoothing times while a finger drags, and otherwise.
    float dampTimeDrag = 0.1f;
    float dampTimeDrop = 0.5f;
    /// The share of a page that a drag must pass to turn it.
    float magnitudeForNext = 0.1f;
    std::vector<Ref<engine::RectTransform>> pages;
    std::vector<Ref<UIScrollRectPageDot>> dots;
    Ref<engine::RectTransform> content;
    MovementType movementType = MovementType::Elastic;
    /// Gives the width of a page.
    Ref<engine::RectTransform> emptyPage;
    /// How far from the first page the strip is heading.
    float delta = 0;
    float dampTime = 0;
    float velocity = 0;
    Vec2 startPos{0};
    float tabWidth = 0;
    /// UI units to a screen pixel.
    float widthRatio = 1;
    /// Whether the strip moved in this frame.
    bool movement = false;
    /// The strip's place in pages; negative to the right.
    float floatValue = 0;

private:
    void GoTo(int page, bool immediately) { immediately ? SetCurrentImmediately(page) : SetCurrent(page); }
    void Fill(SceneObject& holder, SceneObject& item);
};
