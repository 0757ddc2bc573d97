#include "match3/screens/UIMaxMatch3LevelPopup.h"

#include "core/Pending.h"

void UIMaxMatch3LevelPopup::OpenWindow(const std::string&)
{
    Pending();
}
