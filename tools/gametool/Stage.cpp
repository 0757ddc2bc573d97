/*
 * Puts objects before a camera and turns what is drawn into pictures. Camera and canvas are made
 * on first need and found again afterwards, so repeated calls share one stage. `PutOnStage` picks
 * the parent, `Photograph` draws a frame and captures it, and `Tile` joins such captures into one
 * sheet.
 */
#include "gametool/Stage.h"

#include "engine/assets/Template.h"
#include "engine/graphics/Display.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiComponent.h"
#include "gametool/Failure.h"

namespace gametool {
namespace {

using namespace engine;

constexpr Vec2 LargestSheet{2000, 1600};
constexpr int TileGap = 4;

Ref<SceneObject> StageCanvas()
{
    if (const Ref<SceneObject> existing = SceneObject::FindInScenes("StageCanvas"))
        return existing;
    const Ref<SceneObject> object = SceneObject::Create("StageCanvas");
    object->AddComponent<CanvasScaler>();
    const Ref<Canvas> canvas = object->AddComponent<Canvas>();
    canvas->SetWorldCamera(StageCamera());
    canvas->SetMode(CanvasMode::Camera);
    canvas->Fit();
    return object;
}

// Rounds up, so a last row that is only partly filled still counts: 7 pictures in 3 columns give
// (7 + 2) / 3 = 3 rows.
int RowsFor(int count, int columns)
{
    return (count + columns - 1) / columns;
}

} // namespace

Ref<SceneObject> RequireTemplate(const std::string& path)
{
    if (const Ref<SceneObject> root = LoadTemplate(path))
        return root;
    throw Failure("there is no template {}", path);
}

Ref<Camera> StageCamera()
{
    if (const Ref<Camera> existing = Camera::Main())
        return existing;
    const Ref<Camera> camera = SceneObject::Create("StageCamera")->AddComponent<Camera>();
    camera->SetWorldPosition({0, 0, -10});
    camera->background = Color::FromBytes(52, 62, 96);
    return camera;
}

Ref<SceneObject> PutOnStage(Ref<SceneObject> source)
{
    StageCamera();
    // A UI template with a canvas of its own goes in without a parent; only UI lacking one is hung
    // under the shared canvas.
    const bool isUi = source->GetComponent<RectTransform>() || source->GetComponent<UiComponent>();
    return Instantiate(source, isUi && !source->GetComponent<Canvas>() ? StageCanvas() : nullptr);
}

Picture Photograph()
{
    Frame::Draw();
    return Display::Capture();
}

Picture Tile(const std::vector<Picture>& pictures, int columns)
{
    const int count = static_cast<int>(pictures.size());
    // The first picture sets the tile size for all, and `at` throws on an empty list before
    // anything is divided by its count.
    const Vec2 size(pictures.at(0).Width(), pictures.at(0).Height());
    const auto scaleFor = [&](int across) {
        const Vec2 room = LargestSheet / (size * Vec2(across, RowsFor(count, across)));
        return std::min({room.x, room.y, 1.f});
    };
    // Four pictures of 1000x800 scale to 0.5 in four columns, 0.67 in three, 1 in two and 0.5 in
    // one, so two win. A tie keeps the wider layout.
    if (columns <= 0) {
        columns = count;
        for (int across = count - 1; across > 0; --across)
            if (scaleFor(across) > scaleFor(columns))
                columns = across;
    }

    // At least one pixel each way, however far the scale shrinks a tile.
    const glm::ivec2 tile = glm::max(glm::ivec2(size * scaleFor(columns)), 1);
    const glm::ivec2 pitch = tile + TileGap;
    Picture sheet(pitch.x * columns - TileGap, pitch.y * RowsFor(count, columns) - TileGap,
                  Pixel::From(Color::White()));
    for (int i = 0; i < count; ++i)
        sheet.Overlay(pictures[i].Resized(tile.x, tile.y), i % columns * pitch.x, i / columns * pitch.y);
    return sheet;
}

} // namespace gametool
