#include "match3/specials/effects/EffectArt.h"

#include <map>

#include "engine/animation/AnimationDriver.h"
#include "engine/animation/Clip.h"
#include "engine/animation/ClipSet.h"
#include "engine/assets/Template.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteImage.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "match3/level/FieldCamera.h"

namespace Match3Engine {
namespace {

using namespace engine;

/// Where the specials, their rays and their combo effects are made.
constexpr char SpecialsFolder[] = "match3/specials";
/// Curves are read at this many points, enough to find how far an eased key overshoots.
constexpr int CurveSamples = 48;
/// Sizes are visited this much apart; each lies within reach of a picture painted for a neighbour.
constexpr float SizeStep = 1.25f;
/// A growing effect starts from nearly nothing; below this share of its largest size it shows no detail.
constexpr float SmallestShare = 1.f / 64;

/// The smallest and largest of a factor.
struct Span {
    float low = 1, high = 1;

    Span operator*(Span other) const { return {low * other.low, high * other.high}; }
    Span operator*(float factor) const { return {low * factor, high * factor}; }
    void Include(float value)
    {
        low = std::min(low, value);
        high = std::max(high, value);
    }
};

Span SpanOf(const Curve& curve)
{
    Span span{curve.Evaluate(0), curve.Evaluate(0)};
    const float length = curve.Length();
    for (int sample = 1; sample <= CurveSamples; ++sample)
        span.Include(std::abs(curve.Evaluate(length * static_cast<float>(sample) / CurveSamples)));
    for (const Curve::Key& key : curve.Keys())
        span.Include(std::abs(key.value));
    return span;
}

/// The largest screen pixel per sprite pixel of a sprite that covers `width` units.
float ScaleFor(const Sprite& sprite, float width, float pixelsPerUnit)
{
    return width * pixelsPerUnit / std::max(sprite.Size().x, 1.f);
}

float LargestAxis(Vec3 scale)
{
    return std::max(std::abs(scale.x), std::abs(scale.y));
}

/// Gathers what the templates show and paints it.
class Painter {
public:
    explicit Painter(float pixelsPerUnit) : pixelsPerUnit(pixelsPerUnit) {}

    void Visit(const SceneObject& root)
    {
        animated.clear();
        for (const Ref<AnimationDriver>& driver : root.GetComponentsInChildren<AnimationDriver>(Inactive::Include))
            NoteClips(*driver);
        Visit(root, {});
    }

private:
    /// The scales that the clips of a driver give the objects they move; the objects also show at their own.
    void NoteClips(const AnimationDriver& driver)
    {
        for (const Asset<Clip>& clip : driver.Clips().All()) {
            if (!clip)
                continue;
            for (const Clip::Track& track : clip->tracks) {
                const bool scales = track.property.field == "scale" || track.property.field == "scale.x" ||
                                    track.property.field == "scale.y";
                if (!scales || track.property.relative || track.curves.empty())
                    continue;
                const Ref<SceneObject> target = track.property.objectPath.empty()
                                                    ? driver.Owner()
                                                    : driver.Owner()->Find(track.property.objectPath);
                if (!target)
                    continue;
                Span& span = animated.try_emplace(target.Get(), Span{}).first->second;
                for (const Curve& curve : track.curves) {
                    const Span values = SpanOf(curve);
                    span.Include(values.low);
                    span.Include(values.high);
                }
            }
        }
    }

    void Visit(const SceneObject& object, Span above)
    {
        Span here = above * LargestAxis(object.LocalScale());
        if (const auto found = animated.find(&object); found != animated.end())
            here = here * found->second;
        for (const Ref<SpriteRenderer>& renderer : object.GetComponents<SpriteRenderer>())
            PaintSprite(*renderer, here);
        for (const Ref<ParticleSystem>& system : object.GetComponents<ParticleSystem>())
            PaintParticles(*system, here);
        for (const Ref<SceneObject>& child : object.Children())
            Visit(*child, here);
    }

    void PaintSprite(const SpriteRenderer& renderer, Span scale)
    {
        if (!renderer.sprite)
            return;
        const Sprite& sprite = *renderer.sprite;
        const float width = renderer.size.x > 0 ? renderer.size.x : sprite.Size().x / sprite.pixelsPerUnit;
        Paint(sprite, scale * ScaleFor(sprite, width, pixelsPerUnit),
              {.colors = renderer.grey ? SpriteLook::Colors::Grey : SpriteLook::Colors::Own});
    }

    void PaintParticles(const ParticleSystem& system, Span scale)
    {
        Span size{system.size.min, system.size.max};
        size = size * SpanOf(system.sizeOverLife) * scale * std::abs(system.aspect.x);
        std::vector<const Sprite*> sprites;
        for (const Asset<Sprite>& sprite : system.sprites)
            sprites.push_back(sprite.get());
        if (system.sprites.empty() && system.SharedMaterial() && system.trails.mode <= TrailMode::Path)
            sprites.push_back(system.SharedMaterial()->sprite.get());
        for (const Sprite* sprite : sprites)
            if (sprite)
                Paint(*sprite,
                      {ScaleFor(*sprite, size.low, pixelsPerUnit), ScaleFor(*sprite, size.high, pixelsPerUnit)}, {});
    }

    /// Asks for the picture at each size from the smallest up, as a growing effect would.
    void Paint(const Sprite& sprite, Span scale, SpriteLook look)
    {
        if (!(scale.high > 0))
            return;
        SpriteImage& image = sprite.Image();
        for (float at = std::max(scale.low, scale.high * SmallestShare); at < scale.high * SizeStep; at *= SizeStep)
            image.Region(std::min(at, scale.high), look);
    }

    float pixelsPerUnit;
    std::map<const SceneObject*, Span> animated;
};

} // namespace

bool EffectArt::enabled = false;

std::vector<Ref<SceneObject>> EffectArt::Templates()
{
    std::vector<Ref<SceneObject>> roots;
    for (const Asset<Template>& source : Sources())
        if (const Ref<SceneObject> root = source->Root())
            roots.push_back(root);
    return roots;
}

std::vector<Asset<Template>> EffectArt::Sources()
{
    std::vector<Asset<Template>> sources;
    for (const Asset<Template>& file : Assets::BuiltIn().LoadAll<Template>(SpecialsFolder)) {
        sources.push_back(file);
        for (const std::string& name : file->MemberNames())
            if (auto member = std::static_pointer_cast<Template>(file->Member(name)))
                sources.push_back(std::move(member));
    }
    return sources;
}

void EffectArt::Prepare(const std::vector<Ref<SceneObject>>& templates, float pixelsPerUnit)
{
    Painter painter(pixelsPerUnit);
    for (const Ref<SceneObject>& root : templates)
        painter.Visit(*root);
}

Routine EffectArt::PrepareForBoard()
{
    if (!enabled && !Display::HasWindow())
        co_return;
    const Ref<FieldCamera> camera = FieldCamera::Instance();
    const float halfHeight = camera ? std::min(camera->stageFOV, camera->initFOV) : 0;
    if (!(halfHeight > 0))
        co_return;
    const float pixelsPerUnit = Screen::Size().y / (2 * halfHeight);
    // Each template is built as its turn comes: built all at once, they would weigh on the level's first frame.
    for (const Asset<Template>& source : Sources()) {
        if (const Ref<SceneObject> root = source->Root()) {
            Prepare({root}, pixelsPerUnit);
            co_await NextFrame();
        }
    }
}

} // namespace Match3Engine
