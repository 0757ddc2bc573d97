/*
 * Turns the stored text into letters and lines on demand and draws them in the box. Layout()
 * measures the characters in ems, Fitted() breaks them for the current box and picks the size, and
 * both keep their result until ForgetLayout() drops it. Drawing and the questions about the shown
 * text read these results and multiply ems by the fitted size.
 */
#include "engine/text/TextBlock.h"

#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "engine/graphics/DrawList.h"
#include "engine/text/TextPainter.h"

namespace engine {
namespace {

constexpr float SmallestFit = 0.5f;
// Each step halves the range between half and full size: from 22 to 44, six steps leave 22 / 64,
// about 0.34.
constexpr int FitSteps = 6;
/// The empty part of a line above and below its letters, in ems; it may reach out of the box.
constexpr float Leading = 0.21f;
constexpr float NoLimit = std::numeric_limits<float>::infinity();

/// How much of the spare room lies to the left of or above the text.
template <class Align>
float ShareBefore(Align align)
{
    return static_cast<float>(align) / 2;
}

} // namespace

void TextBlock::SetNumber(long long number)
{
    SetText(GroupedNumber(number));
}

std::string TextBlock::PlainText() const
{
    std::u32string codes;
    for (const RichCharacter& character : Characters())
        codes += character.code;
    return EncodeUtf8(codes);
}

int TextBlock::CharacterCount() const
{
    return static_cast<int>(Characters().size());
}

Asset<Font> TextBlock::GetFont() const
{
    if (font)
        return font;
    return Look().font ? Look().font : Font::Default();
}

float TextBlock::FontSize() const
{
    return fontSize > 0 ? fontSize : Look().size;
}

Vec2 TextBlock::PreferredSize(float width) const
{
    if (text.empty())
        return Vec2(0);
    const Fit full = FitAt(FontSize(), {width, 0});
    return full.lines.size * full.size;
}

float TextBlock::FittedFontSize() const
{
    return Fitted().size;
}

bool TextBlock::Overflows() const
{
    return Fitted().Overflows();
}

std::vector<std::string> TextBlock::ShownLines() const
{
    const std::vector<TextLayout::Letter>& letters = Layout().Letters();
    std::vector<std::string> shown;
    for (const TextLayout::Line& line : Fitted().lines.lines) {
        std::u32string codes;
        for (size_t i = line.begin; i < std::min(line.end, letters.size()); ++i)
            codes += letters[i].code;
        shown.push_back(EncodeUtf8(codes));
    }
    return shown;
}

float TextBlock::EdgeOfCharacter(int index) const
{
    float offset = 0;
    for (const TextLayout::Letter& letter : Layout().Letters() | std::views::take(std::max(index, 0)))
        offset += letter.advance;
    const Rect box = TextBox();
    const Fit& fitted = Fitted();
    // With a box from x = 10, 200 wide, and a centred text of 5 ems at size 20, the text starts at
    // 60, and a character 2 ems into it at 100.
    return box.x + (box.width - fitted.lines.size.x * fitted.size) * ShareBefore(align) + offset * fitted.size;
}

void TextBlock::DrawText(DrawList& list, const Mat4& toWorld, const Brush& brush) const
{
    if (text.empty() || brush.tint.a <= 0)
        return;
    const Rect box = TextBox();
    const Fit& fitted = Fitted();
    const Vec2 room = box.Size() / fitted.size;

    TextPainter painter(Look(), useGradient ? gradient.value_or(Look().gradient) : TextGradient{});
    // Negative when the text is higher than the box; Middle then lets it stick out equally above
    // and below.
    const float top = (room.y - fitted.lines.size.y) * ShareBefore(verticalAlign);
    const auto visible = static_cast<size_t>(std::max(visibleCharacters, 0));
    for (const TextLayout::Line& line : fitted.lines.lines) {
        Vec2 pen((room.x - line.width) * ShareBefore(align), -top - line.baseline);
        for (size_t i = line.begin; i < std::min(line.end, visible); ++i) {
            // `layout` is filled by now, since a kept fit exists only along with it:
            // ForgetLayout() drops both.
            painter.Place(layout->Letters()[i], pen);
            pen.x += layout->Letters()[i].advance;
        }
    }

    Mat4 emsToLocal(fitted.size);
    emsToLocal[3] = Vec4(box.x, box.Max().y, 0, 1);
    painter.Draw(list, toWorld * emsToLocal, brush);
}

void TextBlock::ForgetLayout()
{
    layout.reset();
    fit.reset();
}

bool TextBlock::Fit::Overflows() const
{
    // A text 2.4 ems high needs (2.4 - 0.21) * 20 = 43.8 at size 20 and so fits a box 44 high. The
    // 0.01 em of width is more than the tolerance with which Break() fills a line.
    const Vec2 needed = (lines.size - Vec2(0.01f, Leading)) * size;
    return lines.splitsWord || (box.x > 0 && needed.x > box.x) || (box.y > 0 && needed.y > box.y);
}

const TextStyle& TextBlock::Look() const
{
    static const TextStyle plain;
    return style ? *style : plain;
}

std::vector<RichCharacter> TextBlock::Characters() const
{
    // Tags may give absolute sizes while characters store relative ones, so the result depends on
    // the font size too.
    return richText ? ParseRichText(text, FontSize(), emphasis) : ParsePlainText(text, emphasis);
}

const TextLayout& TextBlock::Layout() const
{
    // The painter grows a letter by the weight on both sides, hence twice the weight in the
    // spacing.
    if (!layout)
        layout.emplace(Characters(), *GetFont(), Look().letterSpacing + 2 * Look().weight);
    return *layout;
}

TextBlock::Fit TextBlock::FitAt(float size, Vec2 box) const
{
    return {box, size, Layout().Break(wrap && box.x > 0 ? box.x / size : NoLimit, lineSpacing)};
}

const TextBlock::Fit& TextBlock::Fitted() const
{
    const Vec2 box = TextBox().Size();
    // Only the size is compared, so moving the box keeps the lines, and a resized box is noticed
    // without a call to ForgetLayout().
    if (fit && fit->box == box)
        return *fit;

    fit = FitAt(FontSize(), box);
    if (bestFit && fit->Overflows()) {
        float tooLarge = fit->size;
        // From here `tooLarge` is the smallest size known to overflow. From 40, 20 is taken
        // without a test, then 30 is tried, then 35 or 25. If no trial fits, 20 stays, although
        // the text may still overflow.
        fit = FitAt(tooLarge * SmallestFit, box);
        for (int step = 0; step < FitSteps; ++step) {
            Fit trial = FitAt((fit->size + tooLarge) / 2, box);
            if (trial.Overflows())
                tooLarge = trial.size;
            else
                fit = std::move(trial);
        }
    }
    return *fit;
}

} // namespace engine
