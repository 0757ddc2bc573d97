#pragma once

#include "core/Basics.h"
#include "match3/level/Match3Type.h"
#include "ui/UiFwd.h"

/// A button that starts the next level of a level line other than the main one and shows that line's level number.
/// Its owners hear after the start was asked for, as the journal does to close itself.
class UIAdditionalMatch3Button : public Component {
public:
    static void Describe(TypeBuilder<UIAdditionalMatch3Button>& type);

    void OnEnable() override;
    void OnDisable() override;

    /// Asks the town screen to start the line's next level, then tells the owners.
    void OnClickButton();

    /// Raised after a click has asked for the level.
    Event<> OnClick;
    Match3Type type = Match3Type::Additional;
    std::string key;
    Ref<engine::Button> button;
    /// Optional.
    Ref<engine::Text> numberText;
};
