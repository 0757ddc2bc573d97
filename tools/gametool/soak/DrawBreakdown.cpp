/*
 * Composes the screen into a draw list of its own and attributes the draw calls to causes,
 * renderers and atlas pages. OfScreen adds one renderer at a time and, right after it, walks over
 * the commands that it appended; CauseOf and CallsOf classify those by looking at the command
 * before them. The sums end up as text in the report, which is built once and then only read.
 */
#include "gametool/soak/DrawBreakdown.h"

#include <map>

#include "engine/graphics/Atlas.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteMask.h"
#include "engine/reflect/TypeInfo.h"

namespace gametool {
namespace {

using engine::DrawList;
using Kind = DrawList::Command::Kind;

// CauseNames and Tally::byCause are indexed by these values, so the names must keep the same
// order.
enum class Cause { First, Page, Blend, AfterMask, Mask };
constexpr const char* CauseNames[] = {"first", "page", "blend", "after_mask", "mask"};

struct Tally {
    int byCause[std::size(CauseNames)] = {};
    int total = 0;
};

// The order of the tests matters: a change of page or blend can only be told between two
// neighbouring triangle commands. Blend is what remains when the page is the same; a command that
// joins the one before also lands there, but adds no calls.
Cause CauseOf(const std::vector<DrawList::Command>& commands, std::size_t index)
{
    const auto& command = commands[index];
    if (command.kind != Kind::Triangles)
        return Cause::Mask;
    if (index == 0)
        return Cause::First;
    const auto& before = commands[index - 1];
    if (before.kind != Kind::Triangles)
        return Cause::AfterMask;
    return before.page != command.page ? Cause::Page : Cause::Blend;
}

int CallsOf(const std::vector<DrawList::Command>& commands, std::size_t index)
{
    if (DrawList::JoinsPrevious(commands, index))
        return 0;
    // Ending a masked part counts as two calls, any other command that starts a batch as one.
    return commands[index].kind == Kind::EndMasked ? 2 : 1;
}

// Renderers with the same type and path get the same name, and so share one row of the report.
std::string NameOf(const engine::Renderer& renderer)
{
    const auto* type = engine::TypeInfo::Find(typeid(renderer));
    return fmt::format("{} {}", type ? type->Name() : "?", renderer.Owner()->Path());
}

} // namespace

DrawBreakdown DrawBreakdown::OfScreen()
{
    engine::Atlas::Trim();
    DrawList list(engine::Screen::Size());
    Tally all;
    std::map<std::string, Tally> byRenderer;
    std::map<const engine::AtlasPage*, int> pageNumbers;
    std::map<std::string, std::map<int, int>> pagesOf;

    // Must run after a renderer has drawn and before the next one does, since everything from
    // `from` to the end is put down to `who`.
    const auto account = [&](std::size_t from, const std::string& who) {
        const auto& commands = list.Commands();
        for (std::size_t index = from; index < commands.size(); ++index) {
            const int calls = CallsOf(commands, index);
            const auto cause = static_cast<std::size_t>(CauseOf(commands, index));
            all.byCause[cause] += calls;
            all.total += calls;
            byRenderer[who].byCause[cause] += calls;
            byRenderer[who].total += calls;
            if (const auto* page = commands[index].page.get(); page && calls > 0) {
                // The size is taken before the insertion, so pages are numbered 0, 1, 2 in the
                // order in which they first start a call. A known page keeps its number.
                const int number = pageNumbers.try_emplace(page, static_cast<int>(pageNumbers.size())).first->second;
                ++pagesOf[who][number];
            }
        }
    };
    const auto view = [&](const engine::Camera* camera) {
        // The background is given in pixels, so the transform left by the previous camera has to
        // go first.
        list.SetWorldToPixels(engine::Mat4(1));
        if (camera) {
            // A batch that a renderer merely continues is not counted for it.
            const std::size_t before = list.Commands().size();
            list.Add(engine::Rect::FromCorners(engine::Vec2(0), list.PixelSize()), engine::Mat4(1),
                     {.tint = camera->background});
            account(before, "camera background");
            list.SetWorldToPixels(camera->WorldToPixels(list.PixelSize()));
        }
        for (engine::Renderer* renderer : engine::Renderer::SeenBy(camera)) {
            const std::size_t before = list.Commands().size();
            // A renderer that fails may leave masks open; closing them keeps the next one from
            // drawing inside them. What it did add is still counted below.
            if (!engine::Guarded([&] { engine::SpriteMask::DrawMasked(*renderer, list); }))
                list.CloseAll();
            account(before, NameOf(*renderer));
        }
    };
    for (const engine::Ref<engine::Camera> camera : engine::Camera::All())
        view(camera.Get());
    // Renderers that belong to no camera come last, without a background.
    view(nullptr);

    DrawBreakdown breakdown;
    breakdown.calls = list.DrawCalls();
    std::string& out = breakdown.report;
    out += fmt::format("calls={} pages={}", all.total, pageNumbers.size());
    for (std::size_t cause = 0; cause < std::size(CauseNames); ++cause)
        out += fmt::format(" {}={}", CauseNames[cause], all.byCause[cause]);
    out += '\n';

    std::vector<std::pair<std::string, Tally>> rows(byRenderer.begin(), byRenderer.end());
    // The map hands the rows over sorted by name, and the stable sort keeps that order among equal
    // totals.
    std::ranges::stable_sort(rows, std::greater{}, [](const auto& row) { return row.second.total; });
    for (const auto& [who, tally] : rows) {
        if (tally.total == 0)
            continue;
        out += fmt::format("  {:3}", tally.total);
        for (std::size_t cause = 0; cause < std::size(CauseNames); ++cause) {
            if (tally.byCause[cause] > 0)
                out += fmt::format(" {}={}", CauseNames[cause], tally.byCause[cause]);
        }
        out += " pages=";
        // "0x3" says that page 0 was used by three commands that start calls.
        for (const auto& [page, count] : pagesOf[who])
            out += fmt::format("{}x{} ", page, count);
        out += fmt::format(" {}\n", who);
    }
    return breakdown;
}

std::string DrawBreakdown::Report() const
{
    return report;
}

} // namespace gametool
