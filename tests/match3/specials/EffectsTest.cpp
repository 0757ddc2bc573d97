/*
 * Starts one visual effect at a time, on a two-row board or on a bare object built from text, and
 * runs frames to just before and just after the moment when it should end. The result is then read
 * from what remains: a reference to a destroyed object tests false, a locked cell has been
 * released, or the picture of the board has changed. Pooled effects differ in that they are
 * switched off and kept for the next caller. The pool, the crush count and the time scale are
 * shared state that a test sets or replaces before it measures.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Toggle.h"
#include "match3/board/content/ContentAssistant.h"
#include "match3/elements/covers/BubbleAbility.h"
#include "match3/screens/hud/HUDController.h"
#include "match3/session/Busy.h"
#include "match3/session/SessionAssistant.h"
#include "match3/specials/chips/Bomb.h"
#include "match3/specials/effects/AnimationExtension.h"
#include "match3/specials/effects/AudioAssistant.h"
#include "match3/specials/effects/CameraShake.h"
#include "match3/specials/effects/ChipAnimations.h"
#include "match3/specials/effects/beams/MoveToBomb.h"
#include "match3/specials/effects/flights/FlyBombAnimation.h"
#include "match3/specials/effects/flights/FlyFishBombAnimation.h"
#include "match3/specials/effects/flights/ParabolaCurveBubble.h"
#include "match3/specials/effects/flights/ParabolaCurveFishFlyBomb.h"
#include "match3/specials/effects/flights/SimpleBezierPath.h"
#include "match3/specials/effects/particles/ParticleSequenceSwitcher.h"
#include "match3/specials/effects/particles/ParticleSystemColorSettings.h"
#include "match3/specials/effects/particles/ParticleSystemEmmiter.h"
#include "match3/specials/effects/particles/ParticleTrigger.h"
#include "match3/specials/effects/pool/AutoPushParticleEffect.h"
#include "match3/specials/effects/pool/ManualPushParticleEffect.h"
#include "match3/specials/effects/pool/PoolManager.h"
#include "platform/Device.h"
#include "support/BoardTest.h"
#include "support/FakeDevice.h"

using namespace Match3Engine;
using testing::ElementsAre;

using EffectsTest = BoardTest;

TEST_F(EffectsTest, APooledEffectReturnsAndIsUsedAgain)
{
    Start("rgb byr");
    const auto pop = [](const char* group, float x) {
        return Session().Pool()->Pop<AutoPushParticleEffect>(group, AutoPushParticleEffect::Memento({x, 0, 0}));
    };
    const auto first = pop("Ray_H", 1);
    // The first effect is still playing, so the pool has to supply a second one instead of handing
    // out the same one twice.
    EXPECT_NE(pop("Ray_H", 2), first);
    for (const float x : {3.f, 4.f}) {
        // The extra 0.1 seconds lets the effect notice that its particles have ended. It is then
        // inactive but not destroyed, which is what makes reuse possible.
        RunSeconds(first->particles->duration + 0.1);
        EXPECT_FALSE(first->Owner()->IsActive());
        // Two effects of the group are idle by now and the test does not fix which comes out
        // first. If it is the other one, the next call must give this one.
        if (const auto again = pop("Ray_H", x); again != first)
            EXPECT_EQ(pop("Ray_H", x), first);
        EXPECT_TRUE(first->particles->IsPlaying());
        // A reused effect must take the new place, 3 and then 4, and not keep the one from its
        // last use.
        EXPECT_EQ(first->WorldPosition().x, x);
    }

    EXPECT_FALSE(pop("NoSuchGroup", 0));
    // An effect pushed to a group that the pool does not have is destroyed, since nothing could
    // take it out again. The frame that follows lets the destruction happen.
    Session().Pool()->Push("NoSuchGroup", first);
    RunFrames();
    EXPECT_FALSE(first);
    first->Destroy();

    // A place is kept for the kind of effect that it was taken from.
    const auto manual = Make<ManualPushParticleEffect>();
    EXPECT_THROW(AutoPushParticleEffect::Memento().Restore(*manual), std::bad_cast);
    ManualPushParticleEffect::Memento({5, 0, 0}).Restore(*manual);
    EXPECT_EQ(manual->WorldPosition().x, 5);
}

TEST_F(EffectsTest, TheCrushSoundsAreCountedFromEachSwap)
{
    // The last word is the bottom row, y = 0. Swapping the g at 2,0 with the r above it makes that
    // row "rrrbp", a match of three.
    Start("bgbyp ygryb rrgbp");
    // Seven plays the part of a count left by an earlier swap. Ending between 1 and 6 shows that
    // the count was restarted and that at least one crush was then counted.
    AudioAssistant::index = 7;
    Swap({2, 0}, {2, 1});
    Rest();
    EXPECT_GE(AudioAssistant::index, 1);
    EXPECT_LT(AudioAssistant::index, 7);
}

TEST_F(EffectsTest, EveryGroupThatTheSpecialsAskForIsPooled)
{
    Start("rgb byr");
    // Groups are found by their text alone, and an unknown one yields an empty effect instead of
    // an error, so a misspelt or missing group would go unnoticed in play.
    std::vector<std::string> groups{
        "Ray_H",         "Ray_V",        "Ray_FishFly", "Ray_Square",         "Ray_X",
        "Ray_FishFly_0", "Ray_Square_0", "Ray_H_V",     "Ray_3H_3V",          "Ray_5x5",
        "Ray_9x9",       "Ray_X_mini",   "FishTakeoff", "Rainbow_Boom_small", "MixPower__explode",
        "Rainbow_Splash"};
    for (int radius = 0; radius < 4; ++radius)
        groups.push_back(fmt::format("Bomb_R{}_Blot", radius));
    for (int colour = 0; colour < 6; ++colour)
        for (const char* family : {"Ray_Square_", "Ray_Splash_", "Splash_Hit_"})
            groups.push_back(fmt::format("{}{}", family, colour));
    for (const std::string& group : groups)
        EXPECT_TRUE(Session().Pool()->HasGroup(group)) << group;
}

TEST_F(EffectsTest, AnEffectThatOutlivesItsPoolGoesAway)
{
    Start("rgb byr");
    const auto effect = Session().Pool()->Pop<AutoPushParticleEffect>("Ray_H");
    // The pool goes while the effect is still playing. With nowhere to return to, the effect must
    // destroy itself at its end and not just become inactive.
    engine::DestroyImmediately(Session().Pool()->Owner());
    RunSeconds(effect->particles->duration + 0.1);
    EXPECT_FALSE(effect);
}

TEST_F(EffectsTest, ColourSettingsTakeTheirColourByNumberAndIgnoreOnesBeyondTheTable)
{
    AddAsset("fx/Tints.asset", R"({"type": "ChildRayColor", "RayColor": ["#ff0000", "#00ff00"]})");
    const auto object = Build(R"({"ParticleSystem": {"color": "#0000ff"},
        "ParticleSystemColorSettings": {"PSs": ["/"], "arryColor": "fx/Tints"},
        "ParticleSystemEmmiter": {"system": "/", "duration": 0.05},
        "ParticleTrigger": {"particleSystems": ["/"]}})");
    const auto system = object->GetComponent<engine::ParticleSystem>();
    const auto colours = object->GetComponent<ParticleSystemColorSettings>();
    // The table has entries 0 and 1. The -3 must turn green into red, so a number out of range
    // falls back to the first entry and does not leave the colour as it was. The 2 must not be
    // clamped to 1, which would give green.
    for (const auto& [number, colour] : std::vector<std::pair<int, Color>>{
             {1, Color::FromBytes(0, 255, 0)}, {-3, Color::FromBytes(255, 0, 0)}, {2, Color::FromBytes(255, 0, 0)}}) {
        colours->InitPSColor(number);
        EXPECT_EQ(system->color, colour) << number;
    }

    // The emitter bursts in its first frame and is over before its next pause has passed.
    RunSeconds(0.5);
    EXPECT_EQ(system->Particles().size(), 1u);
    EXPECT_FALSE(object->GetComponent<ParticleSystemEmmiter>()->IsEnabled());

    const auto trigger = object->GetComponent<ParticleTrigger>();
    // Each call flips the emission, so the first stops it and the second starts it again.
    trigger->Trigger();
    EXPECT_FALSE(system->Emission());
    trigger->Trigger();
    EXPECT_TRUE(system->Emission());
}

TEST_F(EffectsTest, ChipClipsArePlayedByTheirNamesAndMissingOnesCostNoWait)
{
    // The list holds the awkward cases: a name used twice, where the first entry wins, an entry
    // with an empty name, which cannot be played, and "Nod", which has no clip.
    AddAsset("fx/Kind.asset", R"({"type": "ChipAnimations", "IdleAnimation": "match3/chips/chip#ChipIdle",
        "Animations": [{"hash": "Wink", "animation": "match3/chips/chip#ChipShake"},
                       {"hash": "", "animation": "match3/chips/chip#ChipBump"}, {"hash": "Nod"},
                       {"hash": "Wink", "animation": "match3/chips/chip#ChipBump"}]})");
    const auto kind = engine::Assets::BuiltIn().Load<ChipAnimations>("fx/Kind");
    const auto clips = Build(R"({"ClipPlayer": {"clips": "match3/chips/chip"}})")->GetComponent<engine::ClipPlayer>();

    EXPECT_EQ(kind->_idleAnimName(), "ChipIdle");
    EXPECT_EQ(kind->_destroyAnimName(), "");
    EXPECT_FALSE(kind->PlayDestroyAnimation(clips));
    EXPECT_FALSE(clips->IsPlaying());
    EXPECT_FALSE(kind->PlayIdleAnimation(nullptr));
    EXPECT_FALSE(kind->IsPlayIdleAnimation(nullptr));
    EXPECT_TRUE(kind->PlayIdleAnimation(clips));
    EXPECT_TRUE(kind->IsPlayIdleAnimation(clips));
    EXPECT_FALSE(kind->IsPlayHintAnimation(clips));

    EXPECT_FALSE(kind->PlayAnimation(clips, ""));
    EXPECT_FALSE(kind->PlayAnimation(clips, "Nod"));
    EXPECT_TRUE(kind->PlayAnimation(clips, "Wink"));
    EXPECT_EQ(AnimationExtension::GetPlayingAnimation(clips), "ChipShake");
    // The result is the time to wait for the clip. A missing clip or player gives 0, so a routine
    // that waits for it goes straight on.
    EXPECT_EQ(AnimationExtension::PlayAnimation(clips, "NoSuchClip"), 0);
    EXPECT_EQ(AnimationExtension::PlayAnimation(nullptr, "ChipShake"), 0);
    EXPECT_FLOAT_EQ(AnimationExtension::PlayAnimation(clips, "ChipBump"), 0.3f);
}

TEST_F(EffectsTest, AShakeRunsInRealTimeAndNeverGetsWeaker)
{
    const auto shaker = Build(R"({"position": [1, 2, 0], "CameraShake": {}})")->GetComponent<CameraShake>();
    // At ten times the normal speed, a shake that counted game time would be long over at the
    // first check.
    engine::Time::SetScale(10);
    shaker->Shake(5, 0.2f, 0);
    RunSeconds(2.9);
    EXPECT_NE(shaker->WorldPosition(), Vec3(1, 2, 0));
    // The shake ends between 2.9 and 3.1 seconds, and must put the object back exactly where it
    // stood.
    RunSeconds(0.2);
    EXPECT_EQ(shaker->WorldPosition(), Vec3(1, 2, 0));
    shaker->shakeit();
    EXPECT_EQ(shaker->amount, 0.2f);
}

TEST_F(EffectsTest, AShakeVibratesOnceAfterItsDelayOnlyWhileTheToggleIsOn)
{
    FakeDevice& device = platform::Device::Use<FakeDevice>();
    Start("rgb byr");
    const auto vibrate = HUDController::Instance()->VibrateButton;
    for (const bool on : {false, true}) {
        vibrate->SetOnSilently(on);
        device.vibrations = 0;
        CameraShake::ShakeView(0.3f, 0.1f, 0.2f);
        // The two shakes overlap, and each must bring its own vibration: none after 0.1 seconds,
        // both by 0.7.
        CameraShake::ShakeView(0.16f, 0.12f, 0.5f);
        RunSeconds(0.1);
        EXPECT_EQ(device.vibrations, 0);
        RunSeconds(0.6);
        EXPECT_EQ(device.vibrations, on ? 2 : 0);
    }
}

TEST_F(EffectsTest, AThrownChipRecoloursTheChipThatItLandsOn)
{
    Start("rgb byr");
    const Ref<Chip> thrown = Board().GetNewSimpleChip(0, 0, Vec3(0), ChipType::ChipPurple, 0, 0, true);
    const auto flight = SceneObject::Create("Flight", thrown->Owner())->AddComponent<ParabolaCurveFlowerbed>();
    flight->SetData(SlotAt(0, 1), SlotAt(2, 0), thrown, 1.2f);
    // The flight does not lock its target here, so the test does it. Landing must release the
    // lock.
    flight->start = SlotAt(2, 0)->locked = true;
    // Half of the 1.2 seconds is the top of the arc, about 3 units above the starting cell.
    RunSeconds(0.6);
    EXPECT_NEAR(thrown->WorldPosition().y - SlotAt(0, 1)->WorldPosition().y, 3, 0.2);
    // At 1.18 seconds the chip is about to land and must still exist; at 1.28 it is gone and only
    // its colour is left, in the target cell.
    RunSeconds(0.58);
    EXPECT_LT(glm::distance(thrown->WorldPosition(), SlotAt(2, 0)->WorldPosition()), 0.5);
    RunSeconds(0.1);
    EXPECT_FALSE(thrown);
    EXPECT_FALSE(SlotAt(2, 0)->locked);
    EXPECT_EQ(Picture(), "rgb byp");
}

TEST_F(EffectsTest, AThrownBubbleSettlesOnTheChipOfItsCellOrVanishes)
{
    for (const bool cellIsEmpty : {false, true}) {
        SCOPED_TRACE(cellIsEmpty ? "empty cell" : "chip");
        Start("rgb byr");
        const auto bubble = ContentAssistant::main->GetItem<BubbleAbility>("1005_BubbleAbility", Vec3(0));
        bubble->Initialize(1);
        const auto flight = SceneObject::Create("Flight", bubble->Owner())->AddComponent<ParabolaCurveBubble>();
        flight->SetData(SlotAt(0, 1), SlotAt(2, 0), bubble, 1.2f);
        flight->start = SlotAt(2, 0)->locked = true;
        // Nothing falls into the cell while the match search is held.
        const BusyHold holdRefill(Busy::matching);
        if (cellIsEmpty)
            ChipAt(2, 0)->HideChip();
        RunSeconds(1.4);
        EXPECT_FALSE(SlotAt(2, 0)->locked);
        EXPECT_FALSE(flight);
        if (cellIsEmpty) {
            // With no chip to hold it, the bubble is destroyed, yet the lock is still released, or
            // the cell would stay blocked.
            EXPECT_FALSE(bubble);
            EXPECT_FALSE(SlotAt(2, 0)->GetChip());
        } else {
            ASSERT_TRUE(bubble);
            EXPECT_EQ(ChipAt(2, 0)->GetAbility<BubbleAbility>(), bubble);
        }
    }
}

TEST_F(EffectsTest, AHelpersBombHoldsTheSessionUntilItHasReplacedItsChip)
{
    Start("rgb byr");
    const auto bomb = ContentAssistant::main->GetItem<FlyBombAnimation>("FlyBomb", Vec3(3, 3, 0));
    bomb->StartRoutine(bomb->CastSkillFlytoTarget(SlotAt(1, 0)));
    RunSeconds(0.5);
    // While the bomb is on its way, the target chip may not fall, or the bomb would arrive at a
    // cell with another chip, and the player may not move.
    EXPECT_TRUE(ChipAt(1, 0)->LockGravity());
    EXPECT_FALSE(Session().CanIMove());
    Rest();
    EXPECT_EQ(Picture(), "rgb b-r");
}

TEST_F(EffectsTest, ABeamReachesItsEndAndGoes)
{
    Start("rgb byr");
    const auto beam = MoveToBomb::Create(SlotAt(0, 0)->Owner(), SlotAt(2, 1)->Owner());
    RunSeconds(0.4);
    // The points of the line are local to the beam, so the last one is converted before it is
    // compared with the cell.
    const Vec2 tip(beam->Owner()->LocalToWorld(beam->GetComponent<engine::LineRenderer>()->points.back()));
    EXPECT_LT(glm::distance(tip, Vec2(SlotAt(2, 1)->WorldPosition())), 0.5);
    RunSeconds(0.3);
    EXPECT_FALSE(beam);

    // Its waves are fewer on a short beam.
    const auto from = Build("{}"), to = Build("{}");
    for (const auto& [apart, density] : {std::pair(12.f, 1.f), std::pair(3.f, 0.5f)}) {
        to->SetWorldPosition(Vec3(apart, 0, 0));
        EXPECT_FLOAT_EQ(MoveToBomb::Create(from, to)->percentValue, density) << apart;
    }

    // When an end goes, the beam stays where it is and fades until its time is up.
    const auto fading = MoveToBomb::Create(from, to);
    RunSeconds(0.1);
    const Vec3 where = fading->Owner()->WorldPosition();
    // Switching the end off is enough; it need not be destroyed.
    to->SetActive(false);
    RunSeconds(0.3);
    ASSERT_TRUE(fading);
    EXPECT_EQ(fading->Owner()->WorldPosition(), where);
    EXPECT_LT(fading->GetComponent<engine::LineRenderer>()->startColor.a, 0.9f);
    RunSeconds(0.3);
    EXPECT_FALSE(fading);
}

TEST_F(EffectsTest, ASwitcherRunsOneSequenceAtATime)
{
    // Particles live for 60 seconds, so the counts add up. The first sequence emits 1 at 0.5
    // seconds, 2 at 1.5 and, starting over, 1 at 2.0, which makes 4 within 2.2 seconds. The second
    // emits none, so the count stays at 4. Switching back starts the first from its beginning and
    // adds 4 more; resuming it midway would add only 3.
    const auto object = Build(R"({
        "ParticleSystem": {"lifetime": 60},
        "ParticleSequence": {"particleSystem": "/", "sequence": [{"delay": 0.5, "emitParams": [{}]}, {"delay": 1, "emitParams": [{}, {}]}]},
        "ParticleSequence#2": {"particleSystem": "/", "sequence": [{"delay": 1}]},
        "ParticleSequenceSwitcher": {}})");
    const auto switcher = object->GetComponent<ParticleSequenceSwitcher>();
    switcher->Reset();
    std::vector<size_t> counts;
    for (int step = 0; step < 3; ++step, switcher->Switch()) {
        RunSeconds(2.2);
        counts.push_back(object->GetComponent<engine::ParticleSystem>()->Particles().size());
    }
    EXPECT_THAT(counts, ElementsAre(4, 4, 8));
}

TEST(FlyFishBombAnimationTest, AnglesTurnCounterclockwiseUpward)
{
    EXPECT_FLOAT_EQ(FlyFishBombAnimation::AngleDir({1, 0, 0}, {0, 2, 0}), 90);
    EXPECT_FLOAT_EQ(FlyFishBombAnimation::AngleDir({1, 0, 0}, {1, -1, 0}), -45);
    // Opposite directions give 180 and not -180.
    EXPECT_FLOAT_EQ(FlyFishBombAnimation::AngleDir({0, 1, 0}, {0, -1, 0}), 180);
}

TEST(SimpleBezierPathTest, PathsRunFromEndToEndAndKeepTheirDepth)
{
    // The size of the vector sets the number of points, here at 0, 0.5 and 1 of the way. The depth
    // of 7 is already in them and must survive, although the ends have a depth of 1.
    std::vector<Vec3> points(3, Vec3(0, 0, 7));
    SimpleBezierPath::GetPath({0, 0, 1}, {-2, 3, 1}, {3, 4, 1}, points);
    EXPECT_THAT(points, ElementsAre(Vec3(0, 0, 7), Vec3(-0.25, 2.5, 7), Vec3(3, 4, 7)));
    // Four places make a cubic curve, whose middle weighs them 1, 3, 3 and 1 in eighths: x is (3 +
    // 1) / 8 = 0.5 and y is (3 + 3) / 8 = 0.75.
    SimpleBezierPath::GetPath({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, points);
    EXPECT_EQ(points[1], Vec3(0.5, 0.75, 7));
}
