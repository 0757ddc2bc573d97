#pragma once

#include "engine/scene/Component.h"
#include <string>

namespace engine {
class Text;
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace platform {

/// A desktop stand-in's word about what a phone would do at this point, where the desktop itself shows nothing: a
/// card that leaves the game below it to the finger and goes after a few seconds, or at once on the back key. It
/// drops in near the top of the screen, and elsewhere where it would hide a button that could be pressed.
class StandInNotice : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<StandInNotice>& type);

    static constexpr char Template[] = "platform/StandInNotice";
    /// Room kept between the card and a control, and between the card and the screen's edges, in design units.
    static constexpr float Gap = 16;

    /// Shows the notice of that kind ("Mail", "Share" ...) over everything, in place of one that still shows; `detail`
    /// is a line under it, such as an address, or nothing.
    static void Show(const std::string& kind, const std::string& detail = "");
    /// The one that shows, if any.
    static engine::Ref<StandInNotice> Showing();
    /// Lets the one that shows fade out now, as the back key does; false when none shows or it already fades.
    static bool Dismiss();

    void OnCreate() override;
    void Update() override;

    /// Seconds on the screen, on the clock of the wall; the last of them fade it out.
    float seconds = 4;
    float fadeSeconds = 0.4f;

private:
    /// Puts the card at the place nearest to its own that covers no control in reach, or else at the nearest of those
    /// that cover least of them.
    void TakePlace();

    engine::Ref<engine::Text> detail;
    engine::Ref<engine::CanvasGroup> fading;
    /// What moves to keep the card clear; the card itself plays its drop-in within it.
    engine::Ref<engine::RectTransform> place;
    double shown = 0;
    /// Where the template puts it.
    engine::Vec2 home{0};
    /// The screen's size at the last placing.
    engine::Vec2 placedFor{0};
};

} // namespace platform
