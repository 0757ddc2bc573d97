#include "match3/level/FieldTPLAssistant.h"

#include "engine/reflect/Describe.h"
#include "match3/level/records/FieldData.h"

namespace Match3Engine {
namespace {

/// In a level's template this tile leaves a gap; in a rainbow template the random one does.
constexpr int SkippedTile = 10000;
constexpr int RandomTile = -1;

void AppendColumns(std::vector<chipsInRow>& columns, const FieldTPL& size, const FieldData& data, int skippedTile)
{
    for (int x = 0; x < size.width; ++x) {
        chipsInRow& column = columns.emplace_back();
        for (int line = size.height - 1; line >= 0; --line)
            if (const CellData& cell = data.GetCell(x, line); cell.exists && cell.tile != skippedTile)
                column.chipid.push_back(cell.tile);
    }
}

} // namespace

ENGINE_TYPE(FieldTPLAssistant, Component);

void FieldTPL::ClearField(int x, int y)
{
    slots(x, y) = false;
    chips(x, y) = 0;
}

int FieldTPLAssistant::Width()
{
    return main && main->fieldTPL ? main->fieldTPL->width : 0;
}

int FieldTPLAssistant::Height()
{
    return main && main->fieldTPL ? main->fieldTPL->height : 0;
}

void FieldTPLAssistant::OnCreate()
{
    main = this;
    enableRainbowFart = false;
}

void FieldTPLAssistant::CreateFieldTPL(FieldTPL f, std::shared_ptr<FieldData> fd)
{
    // This raises FieldTPLRemoved, so the flag is lowered last. GenerateTPLChips reads both the
    // template and its data, so they are stored before it runs, and fd must not be null.
    RemoveFieldTPL();
    fieldTPL = std::move(f);
    FieldTPLData = std::move(fd);
    GenerateTPLChips();
    FieldTPLRemoved = false;
}

void FieldTPLAssistant::RemoveFieldTPL()
{
    FieldTPLRemoved = true;
    for (chipsInRow& column : chipsInFuePresetTplRowLists)
        column.chipid.clear();
}

void FieldTPLAssistant::GenerateTPLChips()
{
    AppendColumns(chipsInFuePresetTplRowLists, fieldTPL.value(), *FieldTPLData, SkippedTile);
}

std::vector<chipsInRow> FieldTPLAssistant::CreateRainbowFartTPLs(const FieldTPL* f, const FieldData* fd)
{
    std::vector<chipsInRow> columns;
    // A null argument gives an empty list.
    if (f && fd)
        AppendColumns(columns, *f, *fd, RandomTile);
    return columns;
}

} // namespace Match3Engine
