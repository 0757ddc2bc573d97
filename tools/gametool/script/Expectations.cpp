#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>

#include "engine/app/Application.h"
#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/text/TextBlock.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "gametool/script/Driver.h"
#include "gametool/script/Script.h"
#include "gametool/script/Targets.h"

namespace gametool {
namespace {

using namespace engine;

/// A condition of the script, read from its words, with what it saw the last time it was asked.
struct Check {
    const Condition* condition;
    bool wanted;
    std::vector<std::string> words;
    std::string seen;

    explicit Check(Arguments& arguments)
    {
        std::string name = arguments.Word();
        wanted = name != "not";
        if (!wanted)
            name = arguments.Word();
        condition = Registered<Condition>::Find(name);
        if (!condition)
            throw Failure("unknown condition '{}'", name);
        words = arguments.Rest();
    }

    bool IsMet()
    {
        Arguments own(words);
        seen.clear();
        const bool holds = condition->holds(own, seen);
        own.Finish();
        return holds == wanted;
    }

    std::string Found() const { return seen.empty() ? "" : "; found " + seen; }
};

void Await(Arguments& arguments, double timeout)
{
    Check check(arguments);
    if (!WaitUntil([&] { return check.IsMet(); }, timeout))
        throw Failure("{}{}", timeout > 0 ? fmt::format("not so after {} s", timeout) : "not so", check.Found());
}

/// Fails in the first frame, from now to the end of the time, in which the condition does not hold.
void Keep(Arguments& arguments, double seconds)
{
    Check check(arguments);
    int frames = 0;
    if (WaitUntil(
            [&] {
                ++frames;
                return !check.IsMet();
            },
            seconds))
        throw Failure("not so in its frame {} of the {} s{}", frames, seconds, check.Found());
}

bool ShowsText(Arguments& arguments, std::string& seen)
{
    const std::string words = arguments.Word();
    const auto within = arguments.IsEmpty() ? SceneObject::Roots() : FindObjects(arguments.Word());
    bool found = false;
    for (const VisibleText& text : VisibleTexts()) {
        if (std::ranges::any_of(within, [&](const auto& ancestor) { return text.object->IsInside(ancestor); })) {
            // A script writes the no-break space that parts the groups of a number as a plain one.
            const std::string shown = Replace(text.words, "\u00a0", " ");
            found |= Contains(shown, words);
            seen += fmt::format("\"{}\" ", shown);
        }
    }
    return found;
}

/// A wrapped text whose last line holds one word, though the line above it holds several.
bool EndsInLoneWord(const TextBlock& text)
{
    const std::vector<std::string> lines = text.ShownLines();
    const auto isOneWord = [](const std::string& line) { return !line.empty() && !Contains(line, " "); };
    return lines.size() > 1 && isOneWord(lines.back()) && !isOneWord(lines[lines.size() - 2]);
}

bool HasLoneWord(Arguments& arguments, std::string& seen)
{
    const auto within = arguments.IsEmpty() ? SceneObject::Roots() : FindObjects(arguments.Word());
    bool found = false;
    for (const VisibleText& text : VisibleTexts()) {
        if (std::ranges::none_of(within, [&](const auto& ancestor) { return text.object->IsInside(ancestor); }))
            continue;
        if (EndsInLoneWord(*text.object->GetComponent<TextBlock>())) {
            found = true;
            seen += fmt::format("\"{}\" ", Join(text.object->GetComponent<TextBlock>()->ShownLines(), " / "));
        }
    }
    return found;
}

bool HasOverflow(Arguments&, std::string& seen)
{
    bool found = false;
    for (const VisibleText& text : VisibleTexts()) {
        if (text.object->GetComponent<TextBlock>()->Overflows()) {
            found = true;
            seen += fmt::format("\"{}\" ", text.words);
        }
    }
    return found;
}

/// The upright screen rectangle around the object's own rectangle, however it is turned or mirrored.
std::optional<Rect> ScreenBox(const SceneObject& object)
{
    const RectTransform* rectangle = RectTransform::Find(object);
    if (!rectangle)
        return std::nullopt;
    const Rect& local = rectangle->LocalRect();
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec2& corner : {local.Min(), local.Max(), Vec2(local.x, local.Max().y), Vec2(local.Max().x, local.y)}) {
        const Vec2 point = rectangle->LocalToScreen(corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromCorners(low, high);
}

bool Meet(const Rect& one, const Rect& other)
{
    return one.x < other.Max().x && other.x < one.Max().x && one.y < other.Max().y && other.y < one.Max().y;
}

std::string DescribeBox(const SceneObject& object, const Rect& box)
{
    return fmt::format("{} at {:.0f},{:.0f} to {:.0f},{:.0f} ", object.Path(), box.x, box.y, box.Max().x, box.Max().y);
}

/// Whether some active object of the first kind and some of the second are laid over one another on the screen.
bool Overlaps(Arguments& arguments, std::string& seen)
{
    const auto ones = FindObjects(arguments.Word());
    const auto others = FindObjects(arguments.Word());
    bool found = false;
    for (const auto& one : ones) {
        const auto box = ScreenBox(*one);
        if (!box)
            continue;
        for (const auto& other : others) {
            const auto otherBox = ScreenBox(*other);
            if (otherBox && one != other && Meet(*box, *otherBox)) {
                found = true;
                seen += DescribeBox(*one, *box) + "and " + DescribeBox(*other, *otherBox);
            }
        }
    }
    return found;
}

/// Whether some active object of the kinds named lies over a shown button that takes taps, other than its own.
bool CoversButton(Arguments& arguments, std::string& seen)
{
    std::vector<Ref<SceneObject>> ones;
    while (!arguments.IsEmpty())
        std::ranges::copy(FindObjects(arguments.Word()), std::back_inserter(ones));
    bool found = false;
    for (const Ref<Button>& button : SceneObject::FindAll<Button>()) {
        const Ref<SceneObject> owner = button->Owner();
        if (!button->IsEnabled() || !button->IsInteractable() || !owner->IsActive() || !IsShown(owner))
            continue;
        const auto buttonBox = ScreenBox(*owner);
        for (const auto& one : ones) {
            const auto box = ScreenBox(*one);
            if (box && buttonBox && !owner->IsInside(one) && Meet(*box, *buttonBox)) {
                found = true;
                seen += DescribeBox(*one, *box) + "over " + DescribeBox(*owner, *buttonBox);
            }
        }
    }
    return found;
}

bool Within(const Rect& inner, const Rect& outer)
{
    // A rounding of the layout is no escape.
    constexpr float slack = 0.5f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.Max().x <= outer.Max().x + slack &&
           inner.Max().y <= outer.Max().y + slack;
}

/// Whether some active object of the first kind is not wholly within the screen rectangle of any of the second.
bool LiesOutside(Arguments& arguments, std::string& seen)
{
    const auto ones = FindObjects(arguments.Word());
    const auto others = FindObjects(arguments.Word());
    bool found = false;
    for (const auto& one : ones) {
        const auto box = ScreenBox(*one);
        if (!box)
            continue;
        const bool within = std::ranges::any_of(others, [&](const auto& other) {
            const auto otherBox = ScreenBox(*other);
            return otherBox && one != other && Within(*box, *otherBox);
        });
        if (!within) {
            found = true;
            seen += DescribeBox(*one, *box);
        }
    }
    return found;
}

/// The kit's white shapes, which are made to be tinted: with a pure colour they show as a placeholder would.
bool IsPlainShape(const Sprite* sprite)
{
    static const std::vector<std::string> plain{"ui/panels#rounded", "ui/panels#circle"};
    return !sprite || std::ranges::find(plain, sprite->AssetPath()) != plain.end();
}

/// A full red, green, blue or a mix of two of them, also deepened or paled with white, as a tint that blinks between
/// it and white goes: each channel is either the strongest or the weakest. No colour of the palette is one.
bool IsPureHue(const Color& colour)
{
    constexpr float same = 1e-4f;
    const float low = std::min({colour.r, colour.g, colour.b});
    const float high = std::max({colour.r, colour.g, colour.b});
    const auto atAnEnd = [&](float channel) { return channel - low < same || high - channel < same; };
    return high - low > 0.05f && atAnEnd(colour.r) && atAnEnd(colour.g) && atAnEnd(colour.b);
}

/// Whether some visible image, anywhere or within the object, is a plain shape in a pure hue.
bool ShowsPlainColour(Arguments& arguments, std::string& seen)
{
    // Fainter than this, a tint is a veil or a catcher of taps rather than something seen.
    constexpr float seenAlpha = 0.2f;
    const auto within = arguments.IsEmpty() ? SceneObject::Roots() : FindObjects(arguments.Word());
    bool found = false;
    for (const Ref<Image>& image : SceneObject::FindAll<Image>()) {
        if (!image->IsEnabled() || !image->Owner()->IsActive() || image->Alpha() < seenAlpha ||
            !IsShown(image->Owner()) || !IsPureHue(image->color) || !IsPlainShape(image->GetSprite().get()))
            continue;
        if (std::ranges::none_of(within, [&](const auto& ancestor) { return image->Owner()->IsInside(ancestor); }))
            continue;
        found = true;
        seen += fmt::format("{} ", image->Owner()->Path());
    }
    return found;
}

bool HasCount(Arguments& arguments, std::string& seen)
{
    const int count = static_cast<int>(FindObjects(arguments.Word()).size());
    seen = std::to_string(count);
    return count == arguments.Integer();
}

bool HasScene(Arguments& arguments, std::string& seen)
{
    seen = Scenes::ActiveScene();
    return Scenes::IsLoaded(arguments.Word());
}

const Registered<ScriptCommand> commands{
    {"expect", "[not] CONDITION", "Fails unless it holds now.", [](Arguments& arguments) { Await(arguments, 0); }},
    {"wait-for", "[--seconds S] [not] CONDITION", "Waits until it holds; fails after 20 seconds.",
     [](Arguments& arguments) { Await(arguments, arguments.NumberOption("seconds", DefaultTimeout)); }},
    {"keep", "--seconds S [not] CONDITION", "Fails unless it holds in every frame of the next S seconds.",
     [](Arguments& arguments) { Keep(arguments, arguments.NumberOption("seconds", 1)); }},
};

const Registered<Condition> conditions{
    {"object", "OBJECT", "Such an object is active.",
     [](Arguments& arguments, std::string&) { return !FindObjects(arguments.Word()).empty(); }},
    {"count", "OBJECT N", "That many such objects are active.", HasCount},
    {"text", "WORDS [OBJECT]", "A visible text, anywhere or within the object, contains the words.", ShowsText},
    {"overflow", "", "A visible text does not fit its rectangle.", HasOverflow},
    {"lone-word", "[OBJECT]",
     "A visible text, anywhere or within the object, wraps its last word onto a line of its own.", HasLoneWord},
    {"overlap", "OBJECT OBJECT", "The screen rectangles of an active object of each kind meet.", Overlaps},
    {"over-button", "OBJECT...",
     "The screen rectangle of an active object of one of the kinds meets that of a shown button that takes taps.",
     CoversButton},
    {"outside", "OBJECT OBJECT",
     "An active object of the first kind reaches beyond the screen rectangle of every one of the second.", LiesOutside},
    {"scene", "NAME", "The scene is loaded.", HasScene},
    {"plain-colour", "[OBJECT]",
     "A visible image, anywhere or within the object, is a plain rectangle or one of the kit's white shapes tinted "
     "in a pure hue, such as full blue or blue paled with white.",
     ShowsPlainColour},
    {"quitting", "", "The game has asked to quit.", [](Arguments&, std::string&) { return Application::IsQuitting(); }},
};

} // namespace
} // namespace gametool
