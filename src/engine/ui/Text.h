#pragma once

#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

/// Rich text in a UI rectangle. By default it is centred, wraps, shrinks to fit and lets pointers through.
class Text : public Graphic, public TextBlock, public LayoutSource {
public:
    static void Describe(TypeBuilder<Text>& type);

    Text() { catchesPointer = false; }

    SizeRequest Measure(Axis axis) override;
    void OnFieldsChanged() override;

    /// Draws the letters this far to the left; an input field keeps its caret in view with it.
    float scroll = 0;

protected:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
    void Draw(DrawList& list, const Brush& brush) override;

private:
    Rect TextBox() const override;
    void OnTextChanged() override;
};

} // namespace engine
