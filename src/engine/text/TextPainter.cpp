/*
 * Draws placed letters coat by coat, with one quad for a sprite or a rule. Draw() picks the
 * growth, offset and colour of a coat, and DrawLetter() turns them into vertices in ems, which the
 * matrix takes to the world. Letters have to be placed before Draw(), which leaves them in
 * `placed`.
 */
#include "engine/text/TextPainter.h"

#include "engine/text/Typeface.h"

namespace engine {
namespace {

// In ems.
constexpr float CapitalHeight = 0.7f;
constexpr float ItalicSlant = 0.2f;
constexpr float RuleThickness = 0.08f;
constexpr float UnderlineHeight = -0.18f;
constexpr float StrikeHeight = 0.28f;

} // namespace

void TextPainter::Draw(DrawList& list, const Mat4& emsToWorld, Brush brush)
{
    // The tint goes into the vertex colours instead, since tagged colours, outlines and shadows
    // take only its alpha. Behind the faces that alpha is squared: 0.5 becomes 0.25.
    const Color tint = std::exchange(brush.tint, Color::White());
    // The outline lies under the whole letter and would darken a fading face, so it fades sooner.
    const Color fadeBehind = Color::White().WithAlpha(tint.a * tint.a);
    const auto drawBehind = [&](Vec2 offset, Color color) {
        for (const Placed& at : placed)
            DrawLetter(list, emsToWorld, brush, at, {style.outline, offset, color * fadeBehind, {}});
    };

    if (style.shadow != Vec2(0))
        drawBehind(style.shadow, style.shadowColor.a > 0 ? style.shadowColor : style.outlineColor);
    if (style.outline > 0)
        drawBehind(Vec2(0), style.outlineColor);
    for (const Placed& at : placed) {
        const std::optional<Color>& tagged = at.letter->color;
        const Coat face = tagged ? Coat{0, Vec2(0), tagged->WithAlpha(tagged->a * tint.a), {}}
                                 : Coat{0, Vec2(0), style.color * tint, gradient};
        DrawLetter(list, emsToWorld, brush, at, face);
    }
}

void TextPainter::DrawLetter(DrawList& list, const Mat4& emsToWorld, Brush brush, const Placed& at, const Coat& coat)
{
    const TextLayout::Letter& letter = *at.letter;
    if (!letter.glyph.typeface)
        return;

    const auto draw = [&](const Rect& rect, const Sprite* sprite) {
        quad.Clear();
        quad.AddQuad(rect);
        for (Vertex& vertex : quad.vertices) {
            const Vec2 local(vertex.position);
            // Leans around half the capital height: a point 0.7 em up moves 0.07 to the right, one
            // on the baseline 0.07 to the left.
            const float slant = letter.emphasis.italic ? ItalicSlant * (local.y - CapitalHeight / 2) : 0;
            vertex.position = Vec3(at.pen + (local + Vec2(slant, 0) + coat.offset) * letter.scale, 0);
            vertex.color = coat.color * Lerp(coat.gradient.bottom, coat.gradient.top, local.y / CapitalHeight);
        }
        brush.sprite = sprite;
        list.Add(quad, emsToWorld, brush);
    };
    const auto drawRule = [&](float height) {
        // The advance already includes the letter's scale, which draw() applies again, so it is
        // divided out here.
        draw({-coat.grow, height - coat.grow, letter.advance / letter.scale + 2 * coat.grow,
              RuleThickness + 2 * coat.grow},
             Sprite::White().get());
    };

    const float weight = letter.glyph.weight + style.weight;
    if (const Sprite* sprite = letter.glyph.typeface->SpriteOf(letter.glyph.index, weight + coat.grow)) {
        Rect bounds = sprite->Bounds();
        // The sprite is grown on both sides; shifting it by the weight keeps the left edge where
        // the thin letter has it.
        bounds.x += weight;
        draw(bounds, sprite);
    }
    // Blanks have no sprite but still get their rules, so that a line runs on between words.
    if (letter.emphasis.underline)
        drawRule(UnderlineHeight);
    if (letter.emphasis.strike)
        drawRule(StrikeHeight);
}

} // namespace engine
