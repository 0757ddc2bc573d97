// The special events' popups and their badges on the town screen.

#include "core/DateTimeUtils.h"
#include "engine/data/Format.h"
#include "events/EventController.h"
#include "events/special/RewardPart.h"
#include "events/special/SpecialEventItem.h"
#include "events/special/UIEventNotificationController.h"
#include "events/special/UISpecialEventPopup.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "gametool/gallery/EventSamples.h"
#include "gametool/gallery/OfferSamples.h"
#include "gametool/gallery/WindowSamples.h"
#include "player/ProgressData.h"

namespace gametool {

namespace {

std::string DayFromNow(int days)
{
    const engine::DateTime day = DateTimeUtils::UnixTimeToDateTime(DateTimeUtils::GetCurrentTime() + days * 86400);
    return fmt::format("{:04}-{:02}-{:02}", day.Year(), day.Month(), day.Day());
}

/// Opens the event's popup with `finished` levels played and the first `received` rewards taken.
GalleryEntry PopupSample(const std::string& name, const std::string& id, int finished, int received)
{
    return {"windows/" + name, [=] {
                const auto event = StagedEvent(id, finished);
                if (const auto rewards = event->GetPart<RewardPart>())
                    for (int index = 0; index < received; ++index)
                        rewards->ReceivedReward(index);
                const auto popup = event->GetSpecialEventPopup();
                if (!popup)
                    throw Failure("the event {} has no popup", id);
                popup->OpenWindow();
                Wait(1.2);
            }};
}

const Registered<GalleryEntry> entries{
    PopupSample("HalloweenEventPopup", "halloween", 2, 1),
    PopupSample("HalloweenEventPopup-gift", "halloween", 3, 1),
    PopupSample("NewYearEventPopup", "newyear", 3, 1),
    {"town/EventBadges",
     [] {
         StageEvents();
         // The staged screen stands outside the town's scene, where the controller would put the badges itself.
         const auto badges = GameController::Instance()->GameUI->eventNotificationController;
         for (const auto& [id, item] : GameController::Instance()->EventController()->Events())
             badges->ShowNotification(std::static_pointer_cast<SpecialEventItem>(item));
         Wait(1);
     }},
};

} // namespace

void StageEvents()
{
    StageOffers();
    ProgressData& progress = GameController::GetProgress();
    progress.Match3Level = progress.MaxMatch3Level = 25;
    // The end lies at a midnight, so the timers show two days and some hours.
    const std::string list = engine::Format(
        R"({"data": [{"id": "halloween", "start": "{0}", "end": "{1}"}, {"id": "newyear", "start": "{0}", "end": "{1}"}]})",
        DayFromNow(-1), DayFromNow(3));
    GameController::Instance()->EventController()->AddEventByJson(list);
}

std::shared_ptr<SpecialEventItem> StagedEvent(const std::string& id, int finished)
{
    StageEvents();
    const auto events = GameController::Instance()->EventController();
    std::shared_ptr<EventItem> item;
    if (!events->TryGetByKey(id, item))
        throw Failure("there is no event {}", id);
    const auto event = std::static_pointer_cast<SpecialEventItem>(item);
    GameController::GetProgress().GetMatch3Data(id, Match3Type::Event).level = finished + 1;
    return event;
}

} // namespace gametool
