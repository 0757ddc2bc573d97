#pragma once

#include <optional>
#include <string>

#include "engine/base/Enum.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace engine {

class DrawList;
struct Brush;

ENGINE_ENUM(TextAlign, Left, Center, Right);
ENGINE_ENUM(TextVerticalAlign, Top, Middle, Bottom);

/// What `Text` and `WorldText` have in common: rich text (see RichText.h) set in a box. Setters only store; the letters
/// are measured when something draws them or asks for a size.
class TextBlock {
public:
    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    /// The text with its tags.
    const std::string& GetText() const { return text; }
    void SetText(std::string value) { Change(text, std::move(value)); }
    /// Shows a whole number as `GroupedNumber` writes it: "1 500".
    void SetNumber(long long number);
    /// The text as it reads, without tags.
    std::string PlainText() const;
    /// Tags are not counted.
    int CharacterCount() const;

    /// Outline, shadow and default size; null is plain white.
    const Asset<TextStyle>& Style() const { return style; }
    void SetStyle(Asset<TextStyle> value) { Change(style, std::move(value)); }
    /// Its own font, else the style's, else the default one.
    Asset<Font> GetFont() const;
    void SetFont(Asset<Font> value) { Change(font, std::move(value)); }
    /// Its own size, else the style's. Best fit may draw it smaller.
    float FontSize() const;
    void SetFontSize(float value) { Change(fontSize, value); }
    const Emphasis& GetEmphasis() const { return emphasis; }
    void SetEmphasis(Emphasis value) { Change(emphasis, value); }
    /// While off, tags show as they are typed; for what players write.
    void SetRichText(bool value) { Change(richText, value); }
    void SetWrap(bool value) { Change(wrap, value); }
    /// Shrinks the letters, at most to half their size, until the text fits its box. On unless switched off.
    void SetBestFit(bool value) { Change(bestFit, value); }

    /// Shows only the first characters; the others keep their room, so that nothing moves while a text is typed out.
    int VisibleCharacters() const { return visibleCharacters; }
    void SetVisibleCharacters(int count) { visibleCharacters = count; }

    /// The room it needs at full size when its lines may be `width` long; 0 for any length.
    Vec2 PreferredSize(float width = 0) const;
    /// The size that it is drawn at.
    float FittedFontSize() const;
    /// Whether letters reach out of the box, or a word is cut in two, even after best fit.
    bool Overflows() const;
    /// The lines as they are drawn in the box, without tags and without the blanks at the breaks.
    std::vector<std::string> ShownLines() const;
    /// The local x at which a character of a one-line text starts; one past the last gives the end of the text.
    float EdgeOfCharacter(int index) const;

    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool useGradient = true;
    /// Replaces the style's gradient.
    std::optional<TextGradient> gradient;

protected:
    ~TextBlock() = default;

    /// The rectangle that the text is set in. A side of length 0 sets no limit, and the text is aligned to that line.
    virtual Rect TextBox() const = 0;
    /// Called when the preferred size may have changed.
    virtual void OnTextChanged() {}

    /// The brush's tint colours the letters; of the outline, the shadow and tagged colours it changes only the alpha.
    void DrawText(DrawList& list, const Mat4& toWorld, const Brush& brush) const;

    /// For after fields were written directly.
    void ForgetLayout();

    /// Lists the fields for a component that is a text block; defined in DescribeText.h.
    template <class T>
    static void DescribeText(TypeBuilder<T>& type);

private:
    /// The lines as they lie in a box of one size.
    struct Fit {
        Vec2 box{0};
        float size = 0;
        TextLayout::Lines lines;

        bool Overflows() const;
    };

    template <class T>
    void Change(T& field, T value)
    {
        if (field == value)
            return;
        field = std::move(value);
        ForgetLayout();
        OnTextChanged();
    }

    const TextStyle& Look() const;
    std::vector<RichCharacter> Characters() const;
    const TextLayout& Layout() const;
    Fit FitAt(float size, Vec2 box) const;
    const Fit& Fitted() const;

    std::string text;
    Asset<TextStyle> style;
    Asset<Font> font;
    float fontSize = 0;
    float lineSpacing = 1;
    Emphasis emphasis;
    bool richText = true;
    bool wrap = true;
    bool bestFit = true;
    int visibleCharacters = AllCharacters;

    mutable std::optional<TextLayout> layout;
    mutable std::optional<Fit> fit;
};

} // namespace engine
