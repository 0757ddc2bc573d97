/*
 * Resizes the screen and saves what it shows as PNG files, either one picture or several frames
 * tiled into one. Both picture commands turn the file word into a path with PicturePath and get
 * their pixels from Shoot, which photographs the whole screen and cuts the crop out of it. The
 * crop and the frame count are checked before the first photograph, so a bad one writes no file.
 */
#include <filesystem>

#include "engine/base/Folders.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Screen.h"
#include "gametool/Stage.h"
#include "gametool/script/Driver.h"
#include "gametool/script/Script.h"

namespace gametool {
namespace {

using namespace engine;

/// The part of the screen that `--crop` names, from the top left as in a picture viewer.
std::optional<Rect> TakeCrop(Arguments& arguments)
{
    const auto option = arguments.Option("crop");
    if (!option)
        return std::nullopt;
    const auto numbers = TryParseNumbers(*option, ',', 4);
    // The test for an empty result has to come first, because the indexes after it need all four
    // numbers.
    if (numbers.empty() || numbers[2] < 1 || numbers[3] < 1)
        throw Failure("--crop needs X,Y,WIDTH,HEIGHT");
    return Rect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

/// Where a picture goes: a bare name lands in the build's screenshots folder beside the program, wherever the script
/// is run from, so that no run leaves pictures in the source tree.
std::string PicturePath(const std::string& file)
{
    if (std::filesystem::path(file).is_absolute())
        return file;
    // With the program in /work/build/bin, shot.png becomes /work/build/screenshots/shot.png. A
    // relative path with folders in it also lands below screenshots.
    return (std::filesystem::path(ProgramFolder()).parent_path() / "screenshots" / file).string();
}

Picture Shoot(const std::optional<Rect>& crop)
{
    Picture screen = Photograph();
    if (!crop)
        return screen;
    // The screen is laid over a smaller picture, shifted back by the crop's corner: for
    // 100,50,200,80 the part is 200x80 and the screen's pixel (100, 50) lands at (0, 0).
    Picture part(RoundToInt(crop->width), RoundToInt(crop->height));
    part.Overlay(screen, -RoundToInt(crop->x), -RoundToInt(crop->y));
    return part;
}

void SetScreen(Arguments& arguments)
{
    const auto size = TryParseNumbers(arguments.Word(), 'x', 2);
    if (size.empty() || size[0] < 1 || size[1] < 1)
        throw Failure("the size must be WIDTHxHEIGHT");
    Screen::SetSize(RoundToInt(size[0]), RoundToInt(size[1]));
    Step();
}

void Screenshot(Arguments& arguments)
{
    const auto crop = TakeCrop(arguments);
    const std::string path = PicturePath(arguments.Word());
    Shoot(crop).SavePng(path);
    fmt::print("{}: draw_calls={}\n", path, Display::DrawCalls());
}

void Strip(Arguments& arguments)
{
    const auto crop = TakeCrop(arguments);
    const int columns = static_cast<int>(arguments.NumberOption("columns", 0));
    const std::string path = PicturePath(arguments.Word());
    const int count = arguments.Integer();
    const double interval = arguments.Number();
    // The list below starts with one frame already in it, so a COUNT of 0 would still give a
    // picture.
    if (count < 1)
        throw Failure("a strip needs at least one frame");

    // The first frame is taken at once and the waits lie only between frames: 4 frames 0.5 seconds
    // apart take three waits, 1.5 seconds in all.
    std::vector<Picture> frames{Shoot(crop)};
    while (std::ssize(frames) < count) {
        gametool::Wait(interval);
        frames.push_back(Shoot(crop));
    }
    Tile(frames, columns).SavePng(path);
}

const Registered<ScriptCommand> commands{
    {"screen", "WIDTHxHEIGHT", "Resizes the screen, which starts at 1080x1920.", SetScreen},
    {"screenshot", "[--crop X,Y,W,H] FILE",
     "Saves the screen as a PNG, a bare name in the build's screenshots folder; a crop counts from the top left.",
     Screenshot},
    {"strip", "[--crop X,Y,W,H] [--columns N] FILE COUNT SECONDS",
     "Saves COUNT frames, SECONDS apart, tiled in one PNG.", Strip},
};

} // namespace
} // namespace gametool
