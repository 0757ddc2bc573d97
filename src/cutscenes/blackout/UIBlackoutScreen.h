#pragma once

#include "core/Basics.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine

/// Two dark blinds that close over the town like eyelids, one from the top and one from the bottom, and then show a
/// line in the dark, such as "The next morning..."; later they open again. The screen stays active until the blinds
/// are open.
class UIBlackoutScreen : public Component {
public:
    static void Describe(TypeBuilder<UIBlackoutScreen>& type);

    /// Where the lower edge of the top blind stops, as a share of the screen's height from the bottom.
    static constexpr float TopBlindClosed = 0.45f;
    /// Where the upper edge of the bottom blind stops; the two overlap in the middle band.
    static constexpr float BottomBlindClosed = 0.55f;

    /// Closes the blinds from fully open; the caption, the text of `textKey` if there is one, shows once they are
    /// closed.
    void Show(const std::string& textKey);
    /// Hides the caption at once and opens the blinds from where they stand.
    void Hide();
    /// The blinds are opening, after a `Hide`.
    bool IsOpening() const { return _opening; }

    Ref<engine::Text> textElement;
    Ref<engine::RectTransform> bottomBlind;
    Ref<engine::RectTransform> topBlind;
    /// Seconds to close, and to open.
    float animDuration = 1;

private:
    void StopBlinds();
    void ShowCaption();

    engine::Tween _topTweener;
    engine::Tween _topBlindTween;
    bool _opening = false;
};
