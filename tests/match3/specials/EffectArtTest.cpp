#include "match3/specials/effects/EffectArt.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "match3/level/FieldCamera.h"
#include "support/EngineTest.h"

using namespace engine;
using Match3Engine::EffectArt;

namespace {

/// An effect whose art is scaled by a clip that overshoots, holding a sprite and a growing particle.
constexpr char GrowingEffect[] = R"({"children": {"Art": {
  "ClipPlayer": {"play": "Grow", "clips": {"Grow": {"length": 1, "loop": true, "scale": [[0, 1], [0.5, 3, "OutBack"], [1, 2]]}}},
  "children": {
    "Icon": {"SpriteRenderer": {}},
    "Glow": {"scale": 2, "ParticleSystem": {"loop": true, "rate": 12, "lifetime": 0.8, "size": [0.5, 1], "sizeOverLife": [0.1, 1]}}}}}})";

class EffectArtTest : public EngineTest {
protected:
    /// The effect, with sprites that count their paintings.
    Ref<SceneObject> MakeEffect()
    {
        const Ref<SceneObject> effect = Build(GrowingEffect);
        effect->Find("Art/Icon")->GetComponent<SpriteRenderer>()->sprite = Counted();
        effect->Find("Art/Glow")->GetComponent<ParticleSystem>()->sprites = {Counted()};
        return effect;
    }

    Asset<Sprite> Counted()
    {
        return Sprite::FromPainter(Vec2(100), [this](int width, int height) {
            ++paintings;
            return Picture(width, height);
        });
    }

    /// What the camera shows of a unit, in screen pixels.
    float PixelsPerUnit() const { return Screen::Size().y / (2 * camera->orthographicSize); }

    /// Plays the effect for a few loops, drawing every frame.
    static void Show()
    {
        for (int frame = 0; frame < 150; ++frame) {
            RunFrames();
            Display::Compose();
        }
    }

    Ref<Camera> camera = Make<Camera>();
    int paintings = 0;
};

TEST_F(EffectArtTest, PreparedArtIsNotPaintedAgainWhileTheEffectGrowsAndShrinks)
{
    camera->orthographicSize = 4;
    const Ref<SceneObject> prepared = MakeEffect();
    EffectArt::Prepare({prepared}, PixelsPerUnit());
    const int beforehand = paintings;
    EXPECT_GT(beforehand, 4);
    Show();
    EXPECT_EQ(paintings, beforehand);

    // The same effect unprepared paints as it shows: the frames above did reach all of its sizes.
    DestroyImmediately(prepared);
    MakeEffect();
    Show();
    EXPECT_GT(paintings, beforehand + 4);
}

TEST_F(EffectArtTest, TheBoardsTemplatesAreBuiltOneAFrameAsTheirArtIsPrepared)
{
    EffectArt::enabled = true;
    Make<Match3Engine::FieldCamera>();
    // Nothing of them is built yet; each one that is makes its objects.
    const auto sources = EffectArt::Sources();
    ASSERT_GT(sources.size(), 4u);
    const std::size_t before = engine::ObjectCount();
    camera->StartRoutine(EffectArt::PrepareForBoard());
    const std::size_t inFirstFrame = engine::ObjectCount() - before;
    RunFrames(static_cast<int>(sources.size()) + 1);
    const std::size_t inAll = engine::ObjectCount() - before;
    EffectArt::enabled = false;
    EXPECT_GT(inFirstFrame, 0u);
    EXPECT_LT(inFirstFrame * 2, inAll) << "the first frame built more than one template";
    EffectArt::Templates();
    EXPECT_EQ(engine::ObjectCount() - before, inAll) << "the routine left a template unbuilt";
}

} // namespace
