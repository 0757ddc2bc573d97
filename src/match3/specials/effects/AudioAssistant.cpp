/*
 * Plays the level's sounds and music through two audio sources, the first for music and the second
 * for effects. OnCreate publishes the live player in main and copies the clip lists into a static
 * table by key. A sound request passes through Admit, directly or by way of AdmitAny or
 * AdmitSingle, which refuses it or notes it in the mix buffer, and the chosen clip is then played
 * at once or after a delay. A routine empties that buffer at a steady beat, which lets held keys
 * sound again. Music tracks bypass the table and the buffer and are looked up by name.
 */
#include "match3/specials/effects/AudioAssistant.h"

#include "audio/AudioManager.h"
#include "core/RandFuncs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "match3/board/Constants.h"
#include "match3/level/LevelMapAssistant.h"

namespace Match3Engine {

using namespace engine;

namespace {

/// The level's seeded stream chooses between this many crush sounds.
constexpr int CrushClips = 2;

// The speeds are seconds for a swing of 1 in volume, so from 0.5 with a muteSpeed of 2 the way
// down takes about one second. A speed of zero or less skips its loop, which avoids the division
// and makes the volume jump instead. While the volume is 0, Admit turns away new requests for this
// source.
Routine FadeRoutine(Ref<AudioSource> source, float hold, float muteSpeed, float unmuteSpeed)
{
    const float startVolume = source->Volume();
    while (source->Volume() > 0 && muteSpeed > 0) {
        source->SetVolume(source->Volume() - Time::Delta() / muteSpeed);
        co_await NextFrame();
    }
    // The last step seldom lands exactly on zero, and a skipped loop hasn't lowered the volume at
    // all, so the silence is set outright.
    source->SetVolume(0);
    co_await Seconds(hold);
    while (source->Volume() < startVolume && unmuteSpeed > 0) {
        source->SetVolume(source->Volume() + Time::Delta() / unmuteSpeed);
        co_await NextFrame();
    }
    // Removes the overshoot of the last step, which can be as large as one frame's share of the
    // swing.
    source->SetVolume(startVolume);
}

} // namespace

ENGINE_TYPE(AudioAssistant, Component);

// A keyed sound needs its member in the header, its name here and a row in SoundKeys. Without the
// row no request can reach its clips. The two sources aren't listed, since OnCreate takes them
// from the owner.
void AudioAssistant::Describe(TypeBuilder<AudioAssistant>& type)
{
    ENGINE_FIELDS(type, swapSuccess, swapFailed, fakeMoveSound, wrong_match, chipCrush, bombCrushH, bombCrushV,
                  bombCrushUFO, bombCrushTNT, bombCrushTNTxTNT, bombCrushRainbow, bombCrushDooubleRainbow,
                  createBombUFO, createBombHV, createBombTNT, CreateBombRainbow, ufotakeoff, bombMixSwap,
                  RainbowShooting, RainbowLightHit, doubleRainbowTakeoff, doubleRainbowFlying, blockCrush, PebbleCrush,
                  iceCrush, honeycrush, stoneCrush, ChocolateClear, ChocolateBoxClear, BreadCollect);
    ENGINE_FIELDS(type, WineRackClear, WineRackBoxClear, WishingBottlelight, WishingBottleClear, SnowmanClear,
                  SnowmanBoxClear, WineCellarClear, WineCellarBoxClear, BoosterHammer, BoosterArrow, BoosterChampagne,
                  BoosterGlove, gameOverSound, youWin, youLose, allgoalscompleteMusic, partyTimeEnter, partyTimeVoice,
                  kelpGamesVoice, chipEffectArr, jamBottom, chipHit, ropeCrush, grassCrush, getCoin, timeWarrning, buy,
                  flaskFill, tapTiles, tapJellyTiles);
    ENGINE_FIELDS(type, tapStoneTiles, tapGroundTiles, tapTiedTiles, rocketFly, uniqueObjectAppear, snowflakeClickSound,
                  dragonRocketFlySound, gemsGained, car, mud, box_tap, grass_tap, ground_tap, ice_tap, lock_tap,
                  roundStone_destroy, water_tap, colorbottle_filling, caketreecrush, jamspread, groundcrush,
                  papercranebottleopen, papercranefly, hatjump, rabitjumpout, lollipopflyaway, marshmellow);
    ENGINE_REQUIRED(type, mapSceneMusic, match3SceneMusic, match3SceneMusicLevel7, bonusTimeLoopMusic,
                    LvlCompleteFireworksLoop);
}

void AudioAssistant::OnCreate()
{
    // Must come before the two switch calls below, which do nothing while main is empty. They also
    // use main's sources, so both have to be found by then.
    main = this;
    const auto sources = Owner()->GetComponents<AudioSource>();
    // The order of the AudioSource components on the owner decides their roles, and at() throws if
    // there are fewer than two.
    music = sources.at(0);
    sfx = sources.at(1);
    if (const auto manager = AudioManager::Instance()) {
        // Hands the stored setting back to its own manager, so that the sources take it on. With
        // music on, this also calls Play on the music source.
        SwitchMusic(manager->IsMusicOn());
        SwitchSound(manager->IsSoundOn());
    }
    LoadSounds();
    StartRoutine(MixBufferRoutine());
    // The base volumes for SetADVolume. It multiplies these and not the current volumes, so
    // repeated calls don't compound.
    originMusicVolume = music->Volume();
    originSFXVolume = sfx->Volume();
}

// Built once, on the first call. The rows hold pointers to members and not clips, so one table
// serves whichever player is live. Keys are matched exactly, including case, and their spelling
// follows no single pattern, as "IceCrush" and "honeycrush" show. The BombCrushSounds rows depend
// on the order of that array: position 2, for instance, must be the key for bombCrushUFO.
const std::vector<AudioAssistant::SoundKey>& AudioAssistant::SoundKeys()
{
    static const std::vector<SoundKey> keys{
        {"SwapSuccess", &AudioAssistant::swapSuccess},
        {"SwapFailed", &AudioAssistant::swapFailed},
        {"fakeMoveSound", &AudioAssistant::fakeMoveSound},
        {"wrong_match", &AudioAssistant::wrong_match},
        {"ChipCrush", &AudioAssistant::chipCrush},
        {Constants::BombCrushSounds[0], &AudioAssistant::bombCrushH},
        {Constants::BombCrushSounds[1], &AudioAssistant::bombCrushV},
        {Constants::BombCrushSounds[2], &AudioAssistant::bombCrushUFO},
        {Constants::BombCrushSounds[3], &AudioAssistant::bombCrushTNT},
        {Constants::BombCrushSounds[4], &AudioAssistant::bombCrushTNTxTNT},
        {Constants::BombCrushSounds[5], &AudioAssistant::bombCrushRainbow},
        {Constants::BombCrushSounds[6], &AudioAssistant::bombCrushDooubleRainbow},
        {"createbombUFO", &AudioAssistant::createBombUFO},
        {"createbombHV", &AudioAssistant::createBombHV},
        {"createbombTNT", &AudioAssistant::createBombTNT},
        {"createbombRainbow", &AudioAssistant::CreateBombRainbow},
        {"ufotakeoff", &AudioAssistant::ufotakeoff},
        {"bombmix", &AudioAssistant::bombMixSwap},
        {"RainbowShoot", &AudioAssistant::RainbowShooting},
        {"RainbowLightHit", &AudioAssistant::RainbowLightHit},
        {"rainbowtakeoff", &AudioAssistant::doubleRainbowTakeoff},
        {"rainbowflying", &AudioAssistant::doubleRainbowFlying},
        {"BlockCrush", &AudioAssistant::blockCrush},
        {"cookiecrush", &AudioAssistant::PebbleCrush},
        {"IceCrush", &AudioAssistant::iceCrush},
        {"honeycrush", &AudioAssistant::honeycrush},
        {"stonecrush", &AudioAssistant::stoneCrush},
        {"chocolatecrush", &AudioAssistant::ChocolateClear},
        {"chocolateboxcrush", &AudioAssistant::ChocolateBoxClear},
        {"breadcollect", &AudioAssistant::BreadCollect},
        {"winerackcrush", &AudioAssistant::WineRackClear},
        {"winerackboxcrush", &AudioAssistant::WineRackBoxClear},
        {"wishingbottlelightcrush", &AudioAssistant::WishingBottlelight},
        {"wishingbottlecrush", &AudioAssistant::WishingBottleClear},
        {"snowmancrush", &AudioAssistant::SnowmanClear},
        {"snowmanboxcrush", &AudioAssistant::SnowmanBoxClear},
        {"winecellarcrush", &AudioAssistant::WineCellarClear},
        {"winecellarboxcrush", &AudioAssistant::WineCellarBoxClear},
        {"hammer", &AudioAssistant::BoosterHammer},
        {"arrow", &AudioAssistant::BoosterArrow},
        {"champagne", &AudioAssistant::BoosterChampagne},
        {"glove", &AudioAssistant::BoosterGlove},
        {"GameOver", &AudioAssistant::gameOverSound},
        {"YouWin", &AudioAssistant::youWin},
        {"YouLose", &AudioAssistant::youLose},
        {"AllGoalsComplete", &AudioAssistant::allgoalscompleteMusic},
        {"partyTimeEnter", &AudioAssistant::partyTimeEnter},
        {"partyTimeVoice", &AudioAssistant::partyTimeVoice},
        {"kelpGamesVoice", &AudioAssistant::kelpGamesVoice},
        {"ChipEffectArr", &AudioAssistant::chipEffectArr},
        {"JamBottom", &AudioAssistant::jamBottom},
        {"ChipHit", &AudioAssistant::chipHit},
        {"RopeCrush", &AudioAssistant::ropeCrush},
        {"GrassCrush", &AudioAssistant::grassCrush},
        {"GetCoin", &AudioAssistant::getCoin},
        {"TimeWarning", &AudioAssistant::timeWarrning},
        {"Buy", &AudioAssistant::buy},
        {"FlaskFill", &AudioAssistant::flaskFill},
        {"TapTiles", &AudioAssistant::tapTiles},
        {"TapJellyTiles", &AudioAssistant::tapJellyTiles},
        {"TapStoneTiles", &AudioAssistant::tapStoneTiles},
        {"TapGroundTiles", &AudioAssistant::tapGroundTiles},
        {"TapTiedTiles", &AudioAssistant::tapTiedTiles},
        {"RocketFly", &AudioAssistant::rocketFly},
        {"UniqueObjectAppearSound", &AudioAssistant::uniqueObjectAppear},
        {"click_ice", &AudioAssistant::snowflakeClickSound},
        {"Launch3", &AudioAssistant::dragonRocketFlySound},
        {"GemsGained", &AudioAssistant::gemsGained},
        {"Car", &AudioAssistant::car},
        {"Mud", &AudioAssistant::mud},
        {"box_tap", &AudioAssistant::box_tap},
        {"grass_tap", &AudioAssistant::grass_tap},
        {"ground_tap", &AudioAssistant::ground_tap},
        {"ice_tap", &AudioAssistant::ice_tap},
        {"lock_tap", &AudioAssistant::lock_tap},
        {"roundStone_destroy", &AudioAssistant::roundStone_destroy},
        {"water_tap", &AudioAssistant::water_tap},
        {"colorbottle_filling", &AudioAssistant::colorbottle_filling},
        {"caketreecrush", &AudioAssistant::caketreecrush},
        {"jamspread", &AudioAssistant::jamspread},
        {"groundcrush", &AudioAssistant::groundcrush},
        {"papercranebottleopen", &AudioAssistant::papercranebottleopen},
        {"papercranefly", &AudioAssistant::papercranefly},
        {"hatjump", &AudioAssistant::hatjump},
        {"rabitjumpout", &AudioAssistant::rabitjumpout},
        {"lollipopflyaway", &AudioAssistant::lollipopflyaway},
        {"marshmellow", &AudioAssistant::marshmellow},
    };
    return keys;
}

// Can be const although it fills the table, because data is static and not part of the object. The
// lists are copied, so a later change to a member list isn't heard until this runs again. If two
// rows had the same key, the later one would win.
void AudioAssistant::LoadSounds() const
{
    data.clear();
    for (const auto& [key, clips] : SoundKeys())
        data[key] = this->*clips;
}

// Uses find and not the index operator, which would add an empty entry for each unknown key that
// is asked about.
int AudioAssistant::ClipCount(const std::string& key)
{
    const auto found = data.find(key);
    return found == data.end() ? 0 : static_cast<int>(found->second.size());
}

// Clears the whole buffer on a fixed beat and doesn't time the entries one by one. A key noted
// 0.04 s after a clearing is therefore held for only about 0.01 s, and one noted just after it for
// nearly the full 0.05 s.
Routine AudioAssistant::MixBufferRoutine()
{
    while (true) {
        co_await Seconds(mixBufferClearDelay);
        mixBuffer.clear();
    }
}

// The common gate for table sounds. A null result means stay silent: there is no player, the
// source's volume is 0, the key is unknown or has no clips, or the entry is being held. Otherwise
// the list has at least one clip, which the callers rely on when they pick from it. The entry can
// be finer than the key, so that several clips of one key are held separately.
const std::vector<AudioAssistant::Clip>* AudioAssistant::Admit(const std::string& key, const std::string& entry,
                                                               Repeat repeat, Source source)
{
    // A muted source still plays, so that the seeded draws don't depend on the sound switch.
    if (!main || ((*main).*source)->Volume() == 0 || ClipCount(key) == 0)
        return nullptr;
    if (repeat == Repeat::Hold && std::ranges::find(mixBuffer, entry) != mixBuffer.end())
        return nullptr;
    // Forced requests are noted too, so a forced sound holds back an ordinary one with the same
    // entry until the next clearing.
    mixBuffer.push_back(entry);
    // The key is known to exist here, as ClipCount was above zero. The address stays valid until
    // LoadSounds clears the table, since a map doesn't move its elements.
    return &data[key];
}

// The key itself is the entry, so all its clips are held together: once one has sounded, an
// ordinary request can't get another in the same beat.
AudioAssistant::Clip AudioAssistant::AdmitAny(const std::string& key, Repeat repeat)
{
    const auto* clips = Admit(key, key, repeat);
    return clips ? Random::Pick(*clips) : nullptr;
}

AudioAssistant::Clip AudioAssistant::AdmitSingle(const std::string& key, int position, Repeat repeat)
{
    // Checked before Admit, so that a position out of range leaves no entry in the buffer. An
    // unknown key has a count of 0 and fails here for any position.
    if (position < 0 || position >= ClipCount(key))
        return nullptr;
    // The position is part of the entry: positions 3 and 4 of "ChipEffectArr" become
    // "ChipEffectArr3" and "ChipEffectArr4" and can sound in the same beat, while a second request
    // for 3 is held.
    const auto* clips = Admit(key, key + std::to_string(position), repeat);
    return clips ? clips->at(position) : nullptr;
}

// Needs no test of main, because a clip that is set has come through Admit, which found a live
// player. An empty clip, from a refusal or from a gap in a list, is passed over.
void AudioAssistant::PlayNow(const Clip& clip)
{
    if (clip)
        main->sfx->PlayOneShot(clip);
}

// The clip was chosen and its entry noted when the sound was asked for, not when it plays. With a
// delay of 0.3 s, the buffer has long been cleared by the time it sounds. The callback holds its
// own source and clip, so it doesn't look at main again.
void AudioAssistant::PlayLater(const Clip& clip, float delay)
{
    if (clip)
        main->CallLater(delay, [source = main->sfx, clip] { source->PlayOneShot(clip); });
}

// All keys but the chip crush take a random clip by way of AdmitAny. The crush asks Admit itself,
// because its clip comes from the seeded stream.
void AudioAssistant::Shot(const std::string& clip)
{
    if (clip != Constants::CHIP_CRUSH_SOUND) {
        PlayNow(AdmitAny(clip, Repeat::Hold));
    } else if (const auto* clips = Admit(clip, clip, Repeat::Hold)) {
        // Reached only after admission, so a crush that is held back neither counts nor takes a
        // draw.
        ++index;
        // The bounds of the draw don't depend on how many clips are loaded. The remainder then
        // fits the result to the list: with a single clip, a draw of 1 becomes position 0.
        PlayNow(clips->at(RandFuncs::RndRange(0, CrushClips) % clips->size()));
    }
}

// The delayed form treats the chip crush like any other key, so it leaves index alone and takes no
// draw from RndRange.
void AudioAssistant::Shot(const std::string& clip, float delay)
{
    PlayLater(AdmitAny(clip, Repeat::Hold), delay);
}

void AudioAssistant::ShotForced(const std::string& clip, float delay)
{
    PlayLater(AdmitAny(clip, Repeat::Force), delay);
}

void AudioAssistant::ShotSingle(int chipeffectOrder, const std::string& chipstr)
{
    PlayNow(AdmitSingle(chipstr, chipeffectOrder, Repeat::Hold));
}

void AudioAssistant::ShotSingle(int chipeffectOrder, float delay, const std::string& chipstr)
{
    Log("audio ShotSingle chipeffectOrder ={}", chipeffectOrder);
    PlayLater(AdmitSingle(chipstr, chipeffectOrder, Repeat::Hold), delay);
}

void AudioAssistant::ShotForcedSingle(int chipeffectOrder, float delay, const std::string& chipstr)
{
    Log("audio ShotSingleForced chipeffectOrder ={}", chipeffectOrder);
    PlayLater(AdmitSingle(chipstr, chipeffectOrder, Repeat::Force), delay);
}

// The three times are unnamed because nothing reads them. For any key but the chip crush this does
// the same as Shot without a delay.
void AudioAssistant::ShotWithFadeSoundFX(const std::string& clip, float, float, float)
{
    PlayNow(AdmitAny(clip, Repeat::Hold));
}

// Goes by the volume of the music source, so effects at zero volume don't silence it. It is
// forced, so a repeat in the same beat sounds as well. The loop flag isn't read.
void AudioAssistant::ShotLoopedMusic(const std::string& clip, bool)
{
    if (const auto* clips = Admit(clip, clip, Repeat::Force, &AudioAssistant::music))
        main->music->PlayOneShot(clips->front());
}

// The level is looked up at each request, so "Match3SceneMusic" gives the track that fits the
// level at that moment. An unknown name gives an empty clip, with which PlayMusic replaces the
// current one.
AudioAssistant::Clip AudioAssistant::TrackNamed(const std::string& track) const
{
    if (track == "Match3SceneMusic")
        return LevelMapAssistant::GetIsLevel7() ? match3SceneMusicLevel7 : match3SceneMusic;
    if (track == "MapSceneMusic")
        return mapSceneMusic;
    if (track == "bonusTimeLoopMusic")
        return bonusTimeLoopMusic;
    if (track == "LvlCompleteFireworksLoop")
        return LvlCompleteFireworksLoop;
    return nullptr;
}

void AudioAssistant::PlayMusic(const std::string& track)
{
    music->SetClip(TrackNamed(track));
    ResumeMusic();
}

// A muted source is started and then paused at once, so that the track doesn't run on unheard.
void AudioAssistant::ResumeMusic()
{
    music->Play();
    if (music->IsMuted())
        music->Pause();
}

// Covers both ways of being silent: the sound switch, which mutes the source, and a fade or
// advertisement factor that has brought its volume to 0.
bool AudioAssistant::isSFxMute() const
{
    return sfx->IsMuted() || sfx->Volume() == 0;
}

void AudioAssistant::SwitchMusic(bool enable)
{
    if (!main)
        return;
    // Must precede SwitchMusicPlayPause, because ResumeMusic reads the mute flag. The other way
    // round, switching music on would start the track and pause it again.
    main->music->SetMuted(!enable);
    if (const auto manager = AudioManager::Instance())
        manager->SwitchMusic(enable, true);
    SwitchMusicPlayPause(enable);
}

void AudioAssistant::SwitchSound(bool enable)
{
    if (!main)
        return;
    main->sfx->SetMuted(!enable);
    if (const auto manager = AudioManager::Instance())
        manager->SwitchSound(enable, true);
}

// Changes neither the mute flag nor the stored setting, so it suits a passing pause. Enabling it
// while music is muted leaves the track paused.
void AudioAssistant::SwitchMusicPlayPause(bool enable)
{
    if (!main)
        return;
    if (enable)
        main->ResumeMusic();
    else
        main->music->Pause();
}

// The source is given as a pointer to member, so one body serves music and effects. A muted source
// is left alone.
void AudioAssistant::Fade(Source source, float hold, float muteSpeed, float unmuteSpeed)
{
    if (main && !((*main).*source)->IsMuted())
        main->StartRoutine(FadeRoutine((*main).*source, hold, muteSpeed, unmuteSpeed));
}

void AudioAssistant::FadeMusic(float muteDuration, float muteSpeed, float unmuteSpeed, float unmuteDelay)
{
    // Both waits are spent in silence, one after the other: a muteDuration of 1 and an unmuteDelay
    // of 0.5 hold it for 1.5 s.
    Fade(&AudioAssistant::music, muteDuration + unmuteDelay, muteSpeed, unmuteSpeed);
}

void AudioAssistant::FadeSFX(float muteDuration, float muteSpeed, float unmuteSpeed, float unmuteDelay)
{
    Fade(&AudioAssistant::sfx, muteDuration + unmuteDelay, muteSpeed, unmuteSpeed);
}

void AudioAssistant::SetADVolume(float value)
{
    if (!main)
        return;
    // Clamped, so the factor can only quieten: 1.5 counts as 1. With a base volume of 0.8, a value
    // of 0.25 gives 0.2.
    main->adVolume = Clamp01(value);
    main->music->SetVolume(main->originMusicVolume * main->adVolume);
    main->sfx->SetVolume(main->originSFXVolume * main->adVolume);
}

} // namespace Match3Engine
