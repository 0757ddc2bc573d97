/*
 * Paints sprites as labelled thumbnails on grid sheets and saves them as PNG files.
 * `AllSpritePaths` collects paths from the built-in assets, and `SaveContactSheets` groups such
 * paths by folder, cuts each group into sheets and has `PaintSheet` fill them cell by cell.
 */
#include "engine/graphics/ContactSheet.h"

#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/backend/Surface.h"

#include <filesystem>
#include <map>

namespace engine {
namespace {

constexpr int Columns = 8;
constexpr int SpritesPerSheet = Columns * 6;
constexpr int ArtSide = 168;
constexpr int Margin = 6;
// The cell is 180 wide; its height of 198 leaves 18 rows below the art square for the label.
constexpr int CellWidth = ArtSide + 2 * Margin;
constexpr int CellHeight = CellWidth + 18;
constexpr int LabelSize = 13;
constexpr const char* LabelFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
/// Mid tones, on which both white and dark art shows.
constexpr Pixel SheetColor{38, 44, 60, 255};
constexpr Pixel CellColor{104, 120, 146, 255};

void PaintCell(Picture& sheet, const std::string& path, int left, int top)
{
    sheet.Overlay(Picture(ArtSide, ArtSide, CellColor), left + Margin, top + Margin);
    const auto sprite = Assets::Load<Sprite>(path);
    if (!sprite)
        throw Error("{}: no such sprite", path);
    const Vec2 size = sprite->Size();
    // Scales the longer side to `ArtSide`, so 200x50 becomes 168x42. The minimum of 1 keeps a very
    // thin sprite from rounding to no pixels.
    const glm::ivec2 fitted(glm::max(glm::round(size * (ArtSide / std::max(size.x, size.y))), 1.f));
    sheet.Overlay(sprite->Paint(fitted.x, fitted.y), left + (CellWidth - fitted.x) / 2,
                  top + (CellWidth - fitted.y) / 2);

    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the
    // label.
    if (const auto label = RasteriseLine(LabelFont, LabelSize, path.substr(path.rfind('/') + 1))) {
        const int width = std::min(label->Width(), ArtSide);
        // A label wider than the art is squeezed to its width, not cut.
        sheet.Overlay(label->Resized(width, label->Height()), left + (CellWidth - width) / 2,
                      top + CellWidth - Margin / 2);
    }
}

Picture PaintSheet(std::span<const std::string> paths)
{
    const int count = static_cast<int>(paths.size());
    // Rows round up: 10 sprites make 8 columns and 2 rows. Fewer than 8 make a narrower sheet.
    Picture sheet(std::min(count, Columns) * CellWidth, (count + Columns - 1) / Columns * CellHeight, SheetColor);
    for (int i = 0; i < count; ++i)
        Guarded([&] { PaintCell(sheet, paths[i], i % Columns * CellWidth, i / Columns * CellHeight); });
    return sheet;
}

} // namespace

std::vector<std::string> AllSpritePaths(std::string_view prefix)
{
    std::vector<std::string> paths;
    for (const std::string& fileName : Assets::BuiltIn().FileNames()) {
        const std::string extension = std::filesystem::path(fileName).extension();
        const bool isPicture =
            extension == ".svg" || extension == ".png" || extension == ".jpg" || extension == ".jpeg";
        // Only the part before '#' can match a file name; the whole prefix is tested on each
        // asset's path below. This check comes first so that other files aren't loaded.
        if (!isPicture || !fileName.starts_with(prefix.substr(0, prefix.find('#'))))
            continue;
        for (const Asset<Resource>& asset : Assets::BuiltIn().LoadFile(fileName)) {
            if (dynamic_cast<Sprite*>(asset.get()) && asset->AssetPath().starts_with(prefix))
                paths.push_back(asset->AssetPath());
        }
    }
    return paths;
}

std::vector<std::string> SaveContactSheets(const std::vector<std::string>& spritePaths, const std::string& folder)
{
    std::map<std::string, std::vector<std::string>> byFolder;
    for (const std::string& path : spritePaths) {
        // The added folder gives top-level sprites a name too: "a.svg" falls under "sprites",
        // "ui/a.svg" under "sprites-ui".
        std::string name = std::filesystem::path("sprites/" + path).parent_path();
        std::ranges::replace(name, '/', '-');
        byFolder[name].push_back(path);
    }

    std::vector<std::string> files;
    for (const auto& [name, paths] : byFolder) {
        for (std::size_t first = 0; first < paths.size(); first += SpritesPerSheet) {
            // Sheets count from 1: 50 paths give sheet 1 with 48 sprites and sheet 2 with the
            // other 2.
            files.push_back(fmt::format("{}/{}-{}.png", folder, name, first / SpritesPerSheet + 1));
            PaintSheet(std::span(paths).subspan(first, std::min<std::size_t>(SpritesPerSheet, paths.size() - first)))
                .SavePng(files.back());
        }
    }
    return files;
}

} // namespace engine
