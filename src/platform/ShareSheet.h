#pragma once

#include "platform/Service.h"
#include "platform/StandIn.h"
#include <functional>
#include <string>
#include <vector>

namespace platform {

/// How the player left the share sheet.
ENGINE_ENUM(ShareResult, Shared, Cancelled, Failed);

/// The phone's share sheet, which hands a picture and a text to an app of the player's choice. The app loses the focus
/// while the sheet shows and gets it back before the answer, which comes once, in a later frame.
class ShareSheet : public Service<ShareSheet> {
public:
    using Callback = std::function<void(ShareResult)>;

    static std::unique_ptr<ShareSheet> MakeDefault();

    /// `picturePath` names a picture file; empty shares the text alone.
    virtual void Share(const std::string& picturePath, const std::string& text, Callback done) = 0;
};

/// The desktop stand-in: the sheet shows nothing and ends as `outcome` says. It fails where the picture is no file.
class DesktopShareSheet : public ShareSheet {
public:
    static constexpr double SheetSeconds = 0.8;

    void Share(const std::string& picturePath, const std::string& text, Callback done) override;

    /// What was shared, in order.
    struct Shared {
        std::string picturePath;
        std::string text;
        /// The size of the picture file when it was shared.
        std::size_t pictureBytes = 0;
    };

    Outcome outcome = Outcome::Succeed;
    std::vector<Shared> shared;
};

} // namespace platform
