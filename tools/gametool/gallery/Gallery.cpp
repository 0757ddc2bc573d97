/*
 * Saves contact sheets of the sprites under a path prefix, then one picture for each registered
 * entry whose name starts with it. Every entry is shown on a screen of the same size and
 * photographed, and the frame is shut down before the next. An empty prefix matches everything.
 */
#include "gametool/gallery/Gallery.h"

#include "engine/base/Log.h"
#include "engine/graphics/ContactSheet.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Frame.h"
#include "gametool/Stage.h"
#include "gametool/Subcommand.h"

namespace gametool {
namespace {

using namespace engine;

void SaveGallery(Arguments& arguments, Figures& figures)
{
    const std::string folder = arguments.Word();
    const std::string prefix = arguments.IsEmpty() ? "" : arguments.Word();
    arguments.Finish();

    const std::vector<std::string> sprites = AllSpritePaths(prefix);
    std::vector<std::string> files = SaveContactSheets(sprites, folder + "/sprites");
    for (const auto& [name, entry] : Registered<GalleryEntry>::All()) {
        if (!name.starts_with(prefix))
            continue;
        Screen::SetSize(540, 960);
        // An entry whose show fails adds no file, so it is missing from the printed list and the
        // count.
        if (Guarded(entry.show))
            Photograph().SavePng(files.emplace_back(fmt::format("{}/{}.png", folder, name)));
        Frame::Shutdown();
    }

    for (const std::string& file : files)
        fmt::print("{}\n", file);
    figures.Set("sprites", sprites.size());
    // Counts the contact sheets as well as the screens.
    figures.Set("pictures", files.size());
}

const Registered<Subcommand> subcommand{
    {"gallery", "DIR [PREFIX]", "Saves contact sheets of the sprites and pictures of the screens whose paths start so.",
     SaveGallery}};

} // namespace
} // namespace gametool
