#pragma once

#include "engine/data/Strings.h"
#include "engine/ui/Text.h"
#include "player/popups/UIShowGetAwardPopup.h"
#include "ui/animation/SceneObjectExtensions.h"
#include "ui/currency/UICurrencyItem.h"
#include "ui/windows/UIMainController.h"

#include <functional>
#include <string>
#include <vector>

namespace award_counter {

/// Takes the award that shows as soon as it lets itself be taken, and reads the town's coin counter at each frame
/// until the award has closed and the counter has counted its coins in. `frame` runs one frame.
inline std::vector<int> WhileTheCoinsFly(const std::function<void()>& frame)
{
    constexpr int MostFrames = 20 * 60;
    // The counter counts on while the award closes.
    constexpr int CountingFrames = 3 * 60;
    const auto award = UIMainController::Instance()->GetWindow<UIShowGetAwardPopup>(UIShowGetAwardPopup::NameId);
    std::vector<int> shown;
    const auto read = [&] {
        frame();
        shown.push_back(
            std::stoi(engine::Replace(SceneObjectExtensions::GetCoinsOnGameUI()->text->GetText(), "\u00a0", "")));
    };
    for (int count = 0; count < MostFrames && award->IsWindowVisible(); ++count) {
        award->CloseWindowAction();
        read();
    }
    for (int count = 0; count < CountingFrames; ++count)
        read();
    return shown;
}

} // namespace award_counter
