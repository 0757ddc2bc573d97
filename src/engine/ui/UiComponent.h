#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class DrawList;
struct Brush;

/// A component that lives on a UI rectangle and takes part in drawing and hit-testing its canvas. The canvas calls the
/// hooks of enabled components only.
class UiComponent : public Component {
public:
    /// The object's rectangle, which is added along with the component.
    RectTransform& Rectangle() const;

    /// The rectangle's size or pivot changed.
    virtual void OnResized() {}

    /// Changes the tint or the view for this object and all below it.
    virtual void Restyle(DrawList&, Brush&) {}
    /// Draws under the object's children, with the style that it inherits.
    virtual void Paint(DrawList&, const Brush&) {}
    /// Called around the drawing of the children.
    virtual void BeginChildren(DrawList&) {}
    virtual void EndChildren(DrawList&) {}

    /// Whether a pointer at this world point lands on the object.
    virtual bool IsHit(Vec3) const { return false; }
    /// False hides the object and all below it from a pointer at this world point.
    virtual bool AdmitsPointer(Vec3) const { return true; }

protected:
    void OnAttached() override { Rectangle(); }

    /// Asks for a new layout around this object; for when what it measures or arranges has changed.
    void MarkLayoutDirty() const;
    /// Stores a value that layout depends on.
    template <class T>
    void SetForLayout(T& field, const T& value)
    {
        if (std::exchange(field, value) != value)
            MarkLayoutDirty();
    }
};

} // namespace engine
