/*
 * Drives the helper character beside the board: its skeleton animations, hint bubble, speech
 * bubble, tint and skill effects. Outside code reaches the active helper through Current and
 * PoseCurrent, and SetPose turns a requested pose into animations through Play. Events raised by
 * the skeleton come back to HandleSkeletonEvent, which starts or ends the particle effects. The
 * hint bubble runs on one routine, hintRoutine, so showing and hiding replace each other.
 */
#include "match3/screens/helper/Character.h"

#include "core/DateTimeUtils.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/Image.h"
#include "game/GameController.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/chips/Chip.h"
#include "match3/screens/helper/SpeechBubble.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/chips/Bomb.h"
#include "player/BoosterType.h"
#include "town/characters/NPCController.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/animation/UIBaseWindowAnimation.h"
#include "ui/animation/UITweenMoveAnimation.h"

using namespace engine;
using namespace Match3Engine;

namespace {

constexpr int NervousMoves = 4;
constexpr int SecondsBetweenCharges = 4;
constexpr float EffectSeconds = 2;
constexpr float TintSeconds = 0.3f;
constexpr Color BackStageTint{0.5f, 0.5f, 0.5f, 1};

// True with 1 to 4 moves left while the goals are still open. At 0 moves, or once the level is
// complete, the helper is calm again.
bool IsNervous()
{
    const int moves = SessionAssistant::MovesCount();
    return SessionAssistant::main && moves >= 1 && moves <= NervousMoves && !SessionAssistant::logic->IsComplete();
}

// Picks the icon that stands for a chip in the hint. Rainbow and splash chips have their own
// kinds, and a bomb's kind comes from its Bomb component. An ordinary chip, or a bomb without that
// component, falls back to its id.
int IconKindOf(Ref<Chip> chip)
{
    if (chip->powerup == Chip::PowerupType::Rainbow)
        return ChipType::Bomb_Rainbow;
    if (chip->powerup == Chip::PowerupType::Splash)
        return ChipType::Bomb_Splash;
    const auto bomb = chip->powerup == Chip::PowerupType::Bomb ? chip->GetComponent<Bomb>() : nullptr;
    return bomb ? Constants::GetChipTypeViaBombType(bomb->BombType) : chip->id;
}

// Puts a copy of the effect under the anchor and plays its particles. If either is missing,
// nothing is created and null comes back. The caller is responsible for removing the copy.
Ref<SceneObject> PlayEffect(Ref<SceneObject> effect, Ref<SceneObject> anchor)
{
    if (!effect || !anchor)
        return nullptr;
    const auto copy = Instantiate(effect, anchor);
    UIAnimationAssistant::SetMyselfZero(copy, 1);
    UIAnimationAssistant::PlayChildParticles(copy);
    return copy;
}

} // namespace

ENGINE_TYPE(Character, Component);

void Character::Describe(TypeBuilder<Character>& type)
{
    ENGINE_REQUIRED(type, NpcSkeletonGraphicData, NpcTween, windowAnimation);
    ENGINE_FIELDS(type, ID, ParentPosIndex, RarityType, skillType, ShowNotification, isRecommended, MaxAmount, avatarSP,
                  avatarSPSticker, avatarTextureSticker, bubbleConnector, chipHintConnector, chipHintsUIPrefab);
    ENGINE_FIELDS(type, boosterTypeToFeast, boosterNumberToFeast, boosterFlyTime, NPCBaseEnergy, SkillColorToCast,
                  ChipToCollect, ShowBombSpriteFlag, skillIcon, skillConnector, skillToCastSp);
    ENGINE_FIELDS(type, psCast, psDancingLoop, psCharging, psPrepareLoop, psSkillTrail, psFallInto, skillConnectorPS,
                  skillPreLoopingConnectorPS, chargingConnectorPS, dancingConnectorPS, EventNameShowParticle,
                  EventNameCastSkill, EventNameDancing, EventNameCharging);
    ENGINE_METHODS(type, OnTouchMe, Show, ZoomOut, SetNPCModeToBackStage, ResetNPCShader);
}

// Null when there is no GameController or no helper is set.
Ref<Character> Character::Current()
{
    const auto game = GameController::Instance();
    return game ? game->currentNPC : nullptr;
}

void Character::PoseCurrent(CharacterSkeletonPose pose)
{
    if (const auto helper = Current())
        helper->SetPose(pose);
}

void Character::OnCreate()
{
    // Counts creation as a charge, so the first charge animation has to wait out the pause too.
    lastChargeActionTime = DateTimeUtils::GetCurrentTime();
    NpcSkeletonGraphicData->eventRaised.Add(this, &Character::HandleSkeletonEvent);
}

void Character::OnDestroy()
{
    // The skeleton must not call back into a character that is gone.
    NpcSkeletonGraphicData->eventRaised.RemoveAll(this);
    ResetNPCShader();
}

// Plays `first` once and then repeats `loop`. An empty `first` goes straight to the loop.
void Character::Play(const std::string& first, const std::string& loop)
{
    std::vector<SkeletonAnimData> steps;
    if (!first.empty())
        steps.push_back({.animName = first});
    steps.push_back({.animName = loop, .loop = true});
    UIAnimationAssistant::ShowSkeletonAnimationWithIndex(NpcSkeletonGraphicData, steps, true);
}

// Most poses play one animation and settle into idle, while crying ends in its own loop. The
// second argument is not used.
void Character::SetPose(CharacterSkeletonPose pose, float)
{
    const std::string_view playing = NpcSkeletonGraphicData->Current();
    switch (pose) {
        using enum CharacterSkeletonPose;
    // Going idle also ends the skill preparation effect, and a nervous helper shows terror once
    // before it settles.
    case idle: CheckSkillPrepareLoop(); return Play(IsNervous() ? "terror" : "", "idle");
    case greeting: return Play("idle", "idle");
    case crying: return Play("fail", "failloop");
    case curious: return Play("curious", "idle");
    case dancing: return Play("win", "idle");
    case charge:
        if (playing != "idle")
            Charge();
        return;
    case fear:
        // An animation that is already running is not restarted by the same request; the hint pose
        // below follows the same rule.
        if (playing != "terror")
            Play("terror", "idle");
        return;
    case hint:
        if (playing != "win")
            Play("win", "idle");
        return;
    case cheer: return;
    case hide: return NpcSkeletonGraphicData->ClearTracks();
    }
}

void Character::Charge()
{
    const int now = DateTimeUtils::GetCurrentTime();
    // At least 4 seconds must pass between charges: after one at 100, a request at 103 is ignored
    // and one at 104 plays.
    if (now - lastChargeActionTime < SecondsBetweenCharges)
        return;
    lastChargeActionTime = now;
    Play(IsNervous() ? "terror" : "idle", "idle");
}

void Character::OnTouchMe()
{
    if (Random::Range(0, 2) == 1)
        SetPose(CharacterSkeletonPose::greeting);
}

Ref<ChipHintsUI> Character::GetHintTips()
{
    // The bubble is created on first use and then reused; HideHinteTips works on the same copy.
    if (!chipHintsUIClone) {
        chipHintsUIClone = Instantiate(chipHintsUIPrefab, chipHintConnector);
        UIAnimationAssistant::SetMyselfZero(chipHintsUIClone->Owner(), 0);
    }
    chipHintsUIClone->Owner()->SetActive(true);
    return chipHintsUIClone;
}

void Character::ShowHintTips(Ref<Chip> chipOne, Ref<Chip> chipTwo, ChipHintsUI::HintType chiphinttype)
{
    // Removing the handler before adding it keeps a single subscription, however often hints are
    // shown. The next counted event then hides the bubble.
    SessionAssistant::OnEventCountWasChanged.RemoveAll(this);
    SessionAssistant::OnEventCountWasChanged.Add(this, &Character::HideHinteTips);
    SetPose(CharacterSkeletonPose::hint);
    // Without a connector there is nowhere to put the bubble, so only the pose is played.
    if (!chipHintConnector) {
        Log("--------- NPC预制体配置不正确");
        return;
    }
    const auto bubble = GetHintTips();
    bubble->SetData(chiphinttype, IconKindOf(chipOne), IconKindOf(chipTwo), chipOne->id, chipTwo->id);
    // Stops a show or hide still in progress, so that two routines do not move the bubble at once.
    hintRoutine.Stop();
    hintRoutine = StartRoutine(bubble->Entering());
}

// Unsubscribes itself, so one counted event hides the hint and later ones do not call it again
// until a new hint is shown.
void Character::HideHinteTips()
{
    SessionAssistant::OnEventCountWasChanged.RemoveAll(this);
    hintRoutine.Stop();
    if (chipHintsUIClone && chipHintsUIClone->Owner()->IsActive())
        hintRoutine = StartRoutine(chipHintsUIClone->HideHints());
}

void Character::ShowBubbleTips()
{
    StartRoutine(bubbleConnector->Show());
}

void Character::HideBubbleTips()
{
    StartRoutine(bubbleConnector->Hide());
}

void Character::ShowNow()
{
    NpcTween->ShowElement();
}

void Character::ShowNowImmediate()
{
    NpcTween->ShowElement(UIAnimationMode::Immediate);
}

Routine Character::Show(float wait)
{
    co_await Seconds(wait);
    ShowNow();
}

void Character::HideNow()
{
    Log("npc:: hide now");
    NpcTween->HideElement();
}

void Character::ZoomIn()
{
    windowAnimation->PlayOpenAnimation();
}

void Character::ZoomOut()
{
    // Removes the whole object rather than hiding it, so the helper cannot be shown again
    // afterwards.
    Destroy(Owner());
}

void Character::NPCSlideInCloud()
{
    GameController::Instance()->AttachNpcToContainer(HUDController::Instance()->NPCContainer,
                                                     CharacterSkeletonPose::greeting, 1);
    // Asks Current again after attaching, so it is the helper GameController holds now that slides
    // in.
    Current()->ShowNow();
}

const NPCData::NPCStats* Character::Stats() const
{
    return NPCController::Instance()->GetNPCStatByID(ID);
}

void Character::SetSkeletonGraphic(Ref<engine::Skeleton> graphic)
{
    NpcSkeletonGraphicData = graphic;
    // Passing the same graphic twice must not make each event arrive twice.
    graphic->eventRaised.RemoveAll(this);
    graphic->eventRaised.Add(this, &Character::HandleSkeletonEvent);
}

void Character::ShowSkillIcon(bool flag)
{
    if (skillIcon)
        skillIcon->SetActive(flag);
}

void Character::SetNPCModeToBackStage()
{
    StartRoutine(NpcBackStage(TintSeconds));
}

void Character::ResetNPCShader()
{
    // Coming back to normal colour also ends a running skill preparation effect.
    CheckSkillPrepareLoop();
    Tweens::Tint(NpcSkeletonGraphicData, Color::White(), TintSeconds);
}

Routine Character::NpcBackStage(float delay)
{
    co_await Tweens::Tint(NpcSkeletonGraphicData, BackStageTint, delay);
}

Routine Character::NpcEnteringStageGlow(float delay)
{
    co_await Tweens::Tint(NpcSkeletonGraphicData, Color::White(), delay);
    // Runs after the tint has finished, and shows the icon only for a character that is unlocked.
    ShowSkillIcon(NPCController::Instance()->IsNPCUnlocked(ID));
}

// The names to react to are set as data on each character. Showing particles ends the preparation
// loop and plays the cast effect; casting only ends the loop. The dancing and charging effects
// remove themselves after 2 seconds.
void Character::HandleSkeletonEvent(const std::string& name)
{
    if (name == EventNameShowParticle) {
        CheckSkillPrepareLoop();
        CastSkillCastPS();
    } else if (name == EventNameCastSkill) {
        CheckSkillPrepareLoop();
    } else if (name == EventNameDancing) {
        Destroy(PlayEffect(psDancingLoop, dancingConnectorPS), EffectSeconds);
    } else if (name == EventNameCharging && psCharging && chargingConnectorPS) {
        Log("释放 charging 特效");
        Destroy(PlayEffect(psCharging, chargingConnectorPS), EffectSeconds);
    }
}

void Character::CheckSkillPrepareLoop()
{
    // The field is emptied in the same step, so a second call does not act on the destroyed
    // effect.
    Destroy(std::exchange(psPrepareLoopObj, nullptr));
}

void Character::CastSkillCastPS()
{
    Destroy(PlayEffect(psCast, skillConnectorPS), EffectSeconds);
}

void Character::ShowPrepareSkillPsLoop()
{
    // Clears the previous loop first, so that at most one exists and psPrepareLoopObj always
    // refers to it.
    CheckSkillPrepareLoop();
    psPrepareLoopObj = PlayEffect(psPrepareLoop, skillPreLoopingConnectorPS);
}
