#pragma once

#include "core/Basics.h"

namespace ProjectEnumDefine {
enum class UIPaneType { None, UILoadPanel, UISuccessPanel };
}

namespace ProjectConst {
/// The names of the project's manager objects.
struct ProjectConstants {
    static constexpr char UIManager[] = "UIManager";
};
} // namespace ProjectConst

/// A manager of plain panels, of which the game has none; windows belong to `UIMainController`.
class UIManager : public Component {
public:
    /// Made on first use, and kept across scenes.
    static Ref<UIManager> Instance();

    bool ShowPanel(ProjectEnumDefine::UIPaneType) { return false; }
};
