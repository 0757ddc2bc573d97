/*
 * Plays a share out as answers queued for later frames. The first shows the notice and takes the
 * focus away; the second, SheetSeconds later, records a successful share, gives the focus back and
 * calls `done`. A share that fails queues its answer alone and leaves the focus as it is.
 */
#include "platform/ShareSheet.h"

#include "engine/app/Application.h"
#include "platform/StandInNotice.h"
#include <filesystem>

namespace platform {

using namespace engine;

std::unique_ptr<ShareSheet> ShareSheet::MakeDefault()
{
    return std::make_unique<DesktopShareSheet>();
}

void DesktopShareSheet::Share(const std::string& picturePath, const std::string& text, Callback done)
{
    std::error_code error;
    // An empty path passes, since a text may be shared without a picture.
    const bool hasPicture = picturePath.empty() || std::filesystem::is_regular_file(picturePath, error);
    if (outcome == Outcome::Fail || !hasPicture) {
        AnswerLater([done] { done(ShareResult::Failed); });
        return;
    }
    // The sheet covers the app at once and hands it back as it closes; here a notice says what it would offer.
    AnswerLater([] {
        StandInNotice::Show("Share");
        Application::SetFocus(false);
    });
    // `outcome` is copied at the call, so a change made while the sheet is up counts only for
    // later shares.
    const auto close = [this, picturePath, text, done, outcome = outcome] {
        if (outcome == Outcome::Succeed) {
            std::error_code sizeError;
            const auto bytes = picturePath.empty() ? 0 : std::filesystem::file_size(picturePath, sizeError);
            shared.push_back({picturePath, text, sizeError ? 0 : static_cast<std::size_t>(bytes)});
        }
        Application::SetFocus(true);
        done(outcome == Outcome::Succeed ? ShareResult::Shared : ShareResult::Cancelled);
    };
    AnswerLater(close, SheetSeconds);
}

} // namespace platform
