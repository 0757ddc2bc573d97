#pragma once

#include "core/Basics.h"
#include "match3/board/Grid.h"

namespace Match3Engine {

struct FieldData;

/// The size of a board template.
struct FieldTPL {
    FieldTPL(int w, int h) : width(w), height(h) {}

    int GetChip(int x, int y) const { return chips.Get(x, y, -1); }
    void ClearField(int x, int y);

    int width;
    int height;
    Grid<bool> slots{width, height};
    Grid<int> chips{width, height};
};

/// Turns a board template into the chips that will fall into each column, so that an opening plays the same each time.
class FieldTPLAssistant : public Component {
public:
    static inline Ref<FieldTPLAssistant> main;

    static int Width();
    static int Height();

    void OnCreate() override;
    virtual void CreateFieldTPL(FieldTPL f, std::shared_ptr<FieldData> fd);
    virtual void RemoveFieldTPL();
    virtual void GenerateTPLChips();
    static std::vector<chipsInRow> CreateRainbowFartTPLs(const FieldTPL* f, const FieldData* fd);
    void EnableRainbowFart() {}

    bool FieldTPLRemoved = false;
    std::optional<FieldTPL> fieldTPL;
    std::shared_ptr<FieldData> FieldTPLData;
    bool enableRainbowFart = false;
    int RainbowFartTPLindex = -1;
    int RemoveBottomLineFlagFart = -1;
    bool RemoveBottomLineFlag = false;
    /// By column; the first id falls first.
    std::vector<chipsInRow> chipsInFuePresetTplRowLists;
};

} // namespace Match3Engine
