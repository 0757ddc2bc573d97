#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/text/TextBlock.h"

namespace engine {

/// Text among the sprites of the world. As with sprites, 100 pixels of font size make one unit.
class WorldText : public Renderer, public TextBlock {
public:
    static void Describe(TypeBuilder<WorldText>& type);

    void Draw(DrawList& list) override;
    void OnFieldsChanged() override { ForgetLayout(); }

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    Color color;
    /// The box that the text is wrapped and fitted in, in units and centred on the object; zero for none.
    Vec2 size{0};

private:
    Rect TextBox() const override;
};

} // namespace engine
