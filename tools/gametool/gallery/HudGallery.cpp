/*
 * Registers pictures of the level's HUD in four states: few moves left, a finished level, loose
 * pieces side by side and a booster being aimed. Each function first opens the same sketched board
 * with four goals under a chosen level number, then drives the live HUD, session and character
 * singletons, and waits for the animations to move on. Nothing here may touch those singletons
 * before the level is open.
 */
#include "engine/assets/Template.h"
#include "engine/ui/RectTransform.h"
#include "gametool/Registered.h"
#include "gametool/board/Board.h"
#include "gametool/board/LevelSketch.h"
#include "gametool/gallery/Gallery.h"
#include "gametool/script/Driver.h"
#include "match3/level/FieldAssistant.h"
#include "match3/screens/helper/Character.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/screens/hud/UICollectTaskDescInfo.h"
#include "match3/screens/hud/UICollectTaskInfo.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"

namespace gametool {
namespace {

using namespace Match3Engine;

constexpr int HardLevel = 45;
constexpr int HardestLevel = 69;

void OpenSample(int number)
{
    // Eight rows of nine cells. The goals range from one digit to three, so the slots are seen
    // with short and long numbers.
    FieldData level = SketchLevel("......... ......... ......... ...*|.... ......... ......... ......... .........");
    level.goal1 = {{ChipType::ChipRed, 12}};
    level.goal2 = {{ChipType::ChipGreen, 140}};
    level.goal3 = {{ChipType::ChipBlue, 8}};
    level.goal4 = {{ChipType::ChipYellow, 25}};
    OpenLevel(level, number);
}

template <class T>
Ref<T> Place(const std::string& path, Vec2 position)
{
    // Hangs the piece on the HUD controller's own object, so a level must be open, and its
    // position is relative to the anchors there.
    const Ref<T> made = engine::Instantiate(engine::LoadTemplate<T>(path), HUDController::Instance()->Owner());
    engine::RectTransform::Of(made->Owner()).SetAnchoredPosition(position);
    return made;
}

void ShowLastMoves()
{
    OpenSample(HardLevel);
    SessionAssistant::logic->SetMovesCount(3);
    // Both numbers are 8, the amount that goal3 asks for, so the blue goal shows as met while the
    // others stay open.
    HUDController::SetCollectPanelSlotData(ChipType::ChipBlue, 8, 8);
    Character::Current()->ShowHintTips(FieldAssistant::main->GetChip(3, 4), FieldAssistant::main->GetChip(4, 4),
                                       ChipHintsUI::HintType::Combine);
    Wait(1.2);
}

void ShowPartyTime()
{
    OpenSample(HardestLevel);
    SessionAssistant::logic->FinishLevel();
    Wait(1.5);
}

void ShowPieces()
{
    OpenSample(GuestLevelNumber);
    HUDController::Instance()->BlurGridForMixRainbow();
    HUDController::Instance()->ShowCoinPanel();
    Character::Current()->ShowBubbleTips();
    using enum CharacterSkeletonPose;
    // Steps of 260 from -390 give -390, -130, 130 and 390, which centres the four figures.
    float x = -390;
    for (const CharacterSkeletonPose pose : {fear, crying, curious, dancing}) {
        Place<Character>("match3/helper/Chef", {x, 150})->SetPose(pose);
        x += 260;
    }
    // One slot is part way, 3 of 20 at x -250, and one is full, 20 of 20 at x 0. The goal to come
    // takes the third place at 250.
    for (const int collected : {3, 20}) {
        const auto result =
            Place<UICollectTaskInfo>("match3/hud/goal_slots#GoalResult", {collected == 3 ? -250 : 0, -250});
        result->SetIcon(ChipType::ChipPurple);
        result->SetTwoData(collected, 20);
    }
    const auto toCome = Place<UICollectTaskDescInfo>("match3/hud/goal_slots#GoalToCome", {250, -250});
    toCome->SetIcon(ChipType::ChipCyan);
    toCome->SetData(ChipType::ChipCyan, 30, 0);
    Wait(1.2);
}

void ShowAiming()
{
    OpenSample(GuestLevelNumber);
    HUDController::Instance()->BlurSlots(BoosterType::WoodenSpoon);
    Wait(0.5);
}

const Registered<GalleryEntry> entries{{"hud/Aiming", ShowAiming},
                                       {"hud/LastMoves", ShowLastMoves},
                                       {"hud/PartyTime", ShowPartyTime},
                                       {"hud/Pieces", ShowPieces}};

} // namespace
} // namespace gametool
