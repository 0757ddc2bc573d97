/*
 * Registers gallery entries for the popups that present rewards, along with the bag window and the
 * gift plate. The openers put the data in first and then open the window; some also wait and act
 * on it to reach a later moment of its animation. The gift box and the catalogue mail draw on the
 * game's own data by id, while the other rewards are made up here. The bag opener writes to the
 * game's shared progress.
 */
#include "audio/AudioClipType.h"
#include "content/ResourceManager.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "gametool/gallery/WindowSamples.h"
#include "player/BoosterType.h"
#include "player/ProgressData.h"
#include "player/gifts/AllGiftsPacks.h"
#include "player/gifts/GiftsInBoxPack.h"
#include "player/gifts/GiftsPack.h"
#include "player/popups/GiftPlate.h"
#include "player/popups/UIBagWindow.h"
#include "player/popups/UIChapterCompletedRewardPopup.h"
#include "player/popups/UIDayCompletedRewardPopup.h"
#include "player/popups/UIFlyToolPopup.h"
#include "player/popups/UIMissingForNDaysPopup.h"
#include "player/popups/UIMultiRewardPopup.h"
#include "player/popups/UIOpenGiftBoxPopup.h"
#include "player/popups/UIShowGetAwardPopup.h"
#include "player/popups/UIShowWatchAdsRewardsPopup.h"
#include "player/popups/UITresureFlyPopup.h"
#include "player/rewards/BaseReward.h"
#include "player/rewards/RewardType.h"
#include "player/rewards/Rewards.h"
#include "social/mail/Mail.h"
#include "social/mail/MailRewards.h"
#include "social/mail/MailSystem.h"
#include "ui/windows/UIMainController.h"

namespace gametool {
namespace {

void DropBox(UIOpenGiftBoxPopup& popup)
{
    // The pack is fetched by its id, so this sample depends on RndDailyBonusDay7 being among the
    // scraps packs.
    const Asset<GiftsInBoxPack> pack = GameController::Instance()->AllScrapsGiftsPacks()->GetPack("RndDailyBonusDay7");
    // The lists are picked by fixed index, so no random draw happens here. The pack must have at
    // least three booster lists, because indexes 0 and 2 are used, and at least one currency and
    // one unlimited-lives list.
    popup.SetData({.GiftsPack = pack},
                  {pack->currencyLists[0], pack->boosterLists[0], pack->boosterLists[2], pack->unlimitedLivesLists[0]},
                  {}, false, false);
    popup.OpenPopup();
}

void OpenBox(UIOpenGiftBoxPopup& popup)
{
    DropBox(popup);
    // The wait lets the box make its entrance before the button is pressed; DropBox alone leaves
    // it unopened.
    Wait(1.5);
    popup.OnClickOpenBoxButton();
}

void OpenAward(UIShowGetAwardPopup& popup)
{
    // A short name for the static factory, which takes a reward type and a number. The four calls
    // mix plain rewards, such as 2500 coins, with timed ones.
    const auto make = BaseReward::CreateRewardByType;
    popup.SetData({make(RewardType::Coins, 2500), make(RewardType::Timed_Lives, 7200), make(RewardType::PastryBag, 2),
                   make(RewardType::Timed_Rainbow, 30)},
                  OpenBoxTitleType::thankyou, GiftBoxSpineType::PurpleBoxSpine, AudioClipType::None, {});
    popup.OpenPopup();
}

void FlySpoon(UIFlyToolPopup& popup)
{
    // The town has to be staged first, because the flight uses its objects: it starts at
    // RewardItemStartPointObj and heads for LevelButtonHitPoint.
    const Ref<UIGameWindow> town = StageTownScreen();
    // The popup is looked up again by nameId once the town is staged. The instance found here is
    // filled and opened, so it belongs to the controller that is current at that point.
    const auto flight = UIMainController::Instance()->GetWindow<UIFlyToolPopup>(popup.nameId);
    flight->SetData(ResourceManager::GetRewardObject("effectwoodenspoon"), town->RewardItemStartPointObj,
                    town->LevelButtonHitPoint, {});
    flight->OpenPopup();
}

void OpenMail(UIMultiRewardPopup& popup)
{
    // This mail is assembled by hand, unlike the one in OpenCatalogueMail. Its title, text and
    // button are given as text keys, not as wording.
    const auto mail = std::make_shared<Mail>("Sample");
    mail->SetUISpriteName("oven_repaired");
    mail->SetTitleTextKey("Mail.OvenRepaired.Title");
    mail->SetMailTextKey("Mail.OvenRepaired");
    mail->SetButtonTextKey("Mail.OvenRepaired.Button");
    // Coins and boosters have reward classes of their own, so the sample holds both: 250 coins,
    // one Bomb_H and three PastryBag.
    mail->SetRewards({std::make_shared<CoinsMailReward>(250),
                      std::make_shared<BoosterMailReward>(BoosterType::Bomb_H, 1),
                      std::make_shared<BoosterMailReward>(BoosterType::PastryBag, 3)});
    popup.OpenMailPopup(mail, {});
}

/// A designer's mail from the mails file, with its picture, texts and rewards.
void OpenCatalogueMail(UIMultiRewardPopup& popup)
{
    // The mail system is a temporary that lives until this statement ends. WelcomeBack must be the
    // id of a mail it knows.
    popup.OpenMailPopup(MailSystem().GetMailById("WelcomeBack"), {});
}

void OpenBag(UIBagWindow& window)
{
    // This is a reference, so the boosters and the prop count go into the game's own progress and
    // not into a copy. They are written before the window opens, so that it can show them.
    ProgressData& progress = GameController::GetProgress();
    progress.AddBooster(BoosterType::Bomb_V, 2);
    progress.AddBooster(BoosterType::PastryBag, 5);
    progress.PropCount = 6;
    window.OpenWindow();
}

void ServePlate()
{
    // The plate is not opened as a window, so it is placed by hand under the windows root of the
    // stage.
    const auto stage = engine::Instantiate(ResourceManager::GetResource<SceneObject>("rewards/GiftPlate"),
                                           StageWindows()->windowsRoot);
    // The new object gets a moment to start up before its animation is triggered; the longer wait
    // afterwards lets the animation play.
    Wait(0.1);
    stage->GetComponentInChildren<gift>()->PlateAnimation();
    Wait(3.4);
}

const Registered<GalleryEntry> entries{
    WindowSample<UIOpenGiftBoxPopup>("OpenGiftBoxPopup", DropBox, 2),
    WindowSample<UIOpenGiftBoxPopup>("OpenGiftBoxPopup-open", OpenBox, 3.6),
    WindowSample<UIShowGetAwardPopup>("ShowGetAwardPopup", OpenAward, 3.5),
    WindowSample<UIFlyToolPopup>("FlyToolPopup", FlySpoon, 0.4),
    WindowSample<UITresureFlyPopup>(
        "TresureFlyPopup", [](auto& popup) { popup.OpenPopup(3); }, 1.8),
    WindowSample<UIMultiRewardPopup>("MultiRewardPopup", OpenMail),
    WindowSample<UIMultiRewardPopup>("MultiRewardPopup-mail", OpenCatalogueMail),
    WindowSample<UIBagWindow>("BagWindow", OpenBag),
    WindowSample<UIDayCompletedRewardPopup>("DayCompletedRewardPopup",
                                            [](auto& popup) {
                                                // OpenPopup takes no arguments here, so the chapter
                                                // and day must be set as fields beforehand. The
                                                // chapter and missing-days entries work the same
                                                // way.
                                                popup.chapter = "chapter1";
                                                popup.day = 3;
                                                popup.OpenPopup();
                                            }),
    WindowSample<UIChapterCompletedRewardPopup>("ChapterCompletedRewardPopup",
                                                [](auto& popup) {
                                                    popup.chapter = "chapter1";
                                                    popup.OpenPopup();
                                                }),
    WindowSample<UIMissingForNDaysPopup>("MissingForNDaysPopup",
                                         [](auto& popup) {
                                             popup.rewardDay = 7;
                                             popup.OpenPopup();
                                         }),
    WindowSample<UIShowWatchAdsRewardsPopup>("ShowWatchAdsRewardsPopup",
                                             [](auto& popup) {
                                                 popup.SetStarPreWarmData({});
                                                 popup.OpenPopup();
                                             }),
    GalleryEntry{"rewards/GiftPlate", ServePlate},
};

} // namespace
} // namespace gametool
