#pragma once

#include "match3/board/Constants.h"
#include "match3/screens/helper/ChipHintsUI.h"

#include "player/save/sections/NPCData.h"

enum class BoosterType;
class SpeechBubble;
class UIBaseWindowAnimation;
class UITweenMoveAnimation;

namespace engine {
class Skeleton;
}

namespace Match3Engine {
class Chip;
class Slot;
} // namespace Match3Engine

ENGINE_ENUM(CharacterSkeletonPose, idle, greeting, crying, curious, dancing, charge, fear, hint, cheer, hide);

/// The animal who keeps the player company beside the board and in windows, and feels along with the level.
class Character : public Component {
public:
    ENGINE_NESTED_ENUM(Rarity, None, Common, Rare, Epic, Legendary);
    ENGINE_NESTED_ENUM(SkillType, None, Attack, Release);

    static void Describe(TypeBuilder<Character>& type);

    /// The game's current helper, or none.
    static Ref<Character> Current();
    /// Poses that one, if there is one.
    static void PoseCurrent(CharacterSkeletonPose pose);

    void SetPose(CharacterSkeletonPose pose, float animationDuration = 1);
    /// Shows the two chips in a bubble, until the board next changes.
    void ShowHintTips(Ref<Match3Engine::Chip> chipOne, Ref<Match3Engine::Chip> chipTwo,
                      ChipHintsUI::HintType chiphinttype);
    void HideHinteTips();
    void ShowBubbleTips();
    void HideBubbleTips();
    void OnTouchMe();

    void ShowNow();
    void ShowNowImmediate();
    Routine Show(float wait);
    void HideNow();
    void ZoomIn();
    void ZoomOut();
    void NPCSlideInCloud();

    void ShowSkillIcon(bool flag);
    void SetNPCModeToBackStage();
    void ResetNPCShader();
    void SetSkillToCastSp() {}
    const NPCData::NPCStats* Stats() const;
    /// Takes a figure's skeleton as its own, and hears its events once.
    void SetSkeletonGraphic(Ref<engine::Skeleton> graphic);

    void OnCreate() override;
    void OnDestroy() override;

    int ID = 0;
    int ParentPosIndex = 0;
    Rarity RarityType = Rarity::None;
    SkillType skillType = SkillType::None;
    bool ShowNotification = false;
    bool isRecommended = false;
    int MaxAmount = 0;
    Asset<engine::Sprite> avatarSP, avatarSPSticker, avatarTextureSticker;
    Ref<engine::Skeleton> NpcSkeletonGraphicData;
    CharacterSkeletonPose currentPose = CharacterSkeletonPose::idle;
    Ref<SpeechBubble> bubbleConnector;
    Ref<UITweenMoveAnimation> NpcTween;

    // The helper's skill.
    BoosterType boosterTypeToFeast{};
    int boosterNumberToFeast = 0;
    float boosterFlyTime = 0;
    int NPCBaseEnergy = 0;
    Match3Engine::Constants::SimpleChipColor SkillColorToCast{};
    Match3Engine::ChipType::Value ChipToCollect{};
    bool ShowBombSpriteFlag = false;
    Ref<SceneObject> psSkillTrail, psFallInto, skillConnector;
    Ref<engine::Image> skillToCastSp;
    std::vector<Ref<Match3Engine::Slot>> SlotToFillBooster;

private:
    /// The second animation loops; the first may be empty.
    void Play(const std::string& first, const std::string& loop);
    void Charge();
    Ref<ChipHintsUI> GetHintTips();
    void HandleSkeletonEvent(const std::string& name);
    void CheckSkillPrepareLoop();
    void CastSkillCastPS();
    void ShowPrepareSkillPsLoop();
    Routine NpcBackStage(float delay);
    Routine NpcEnteringStageGlow(float delay);

    /// In Unix seconds.
    std::int64_t lastChargeActionTime = 0;
    Ref<SceneObject> chipHintConnector;
    Ref<ChipHintsUI> chipHintsUIPrefab, chipHintsUIClone;
    RoutineHandle hintRoutine;
    Ref<SceneObject> psCast, psDancingLoop, psCharging, psPrepareLoop, psPrepareLoopObj;
    Ref<SceneObject> skillConnectorPS, skillPreLoopingConnectorPS, chargingConnectorPS, dancingConnectorPS;
    std::string EventNameShowParticle, EventNameCastSkill, EventNameDancing, EventNameCharging;
    Ref<SceneObject> skillIcon;
    Ref<UIBaseWindowAnimation> windowAnimation;
};
