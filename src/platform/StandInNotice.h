#pragma once

#include "engine/scene/Component.h"
#include <string>

namespace engine {
class Text;
class CanvasGroup;
} // namespace engine

namespace platform {

/// A desktop stand-in's word about what a phone would do at this point, where the desktop itself shows nothing: a
/// card at the top of the screen that leaves the game below it to the finger and goes after a few seconds.
class StandInNotice : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<StandInNotice>& type);

    static constexpr char Template[] = "platform/StandInNotice";

    /// Shows the notice of that kind ("Mail", "Share" ...) over everything, in place of one that still shows; `detail`
    /// is a line under it, such as an address, or nothing.
    static void Show(const std::string& kind, const std::string& detail = "");
    /// The one that shows, if any.
    static engine::Ref<StandInNotice> Showing();

    void Update() override;

    /// Seconds on the screen, on the clock of the wall; the last of them fade it out.
    float seconds = 4;
    float fadeSeconds = 0.4f;

private:
    engine::Ref<engine::Text> detail;
    engine::Ref<engine::CanvasGroup> fading;
    double shown = 0;
};

} // namespace platform
