#pragma once

#include "core/Basics.h"

#include <map>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace Match3Engine {

/// The sound player of the level scene. Sounds are asked for by key, and a key sounds once in each beat of the mix
/// buffer however many chips ask for it. Unknown keys are silent, and so is everything without a live player.
class AudioAssistant : public Component {
public:
    using Clip = Asset<engine::AudioClip>;

    static void Describe(TypeBuilder<AudioAssistant>& type);

    static inline Ref<AudioAssistant> main;
    /// The crush sounds since the swap began.
    static inline int index = 0;

    /// A random clip of the key. "ChipCrush" takes a draw from the level's seeded stream.
    static void Shot(const std::string& clip);
    static void Shot(const std::string& clip, float delay);
    /// Sounds even if the key has just done so.
    static void ShotForced(const std::string& clip, float delay = 0);
    /// The clip at that position of the key.
    static void ShotSingle(int chipeffectOrder, const std::string& chipstr = "ChipEffectArr");
    static void ShotSingle(int chipeffectOrder, float delay, const std::string& chipstr = "ChipEffectArr");
    static void ShotForcedSingle(int chipeffectOrder, float delay, const std::string& chipstr = "ChipEffectArr");
    /// Nothing fades: the jingles that use it are mixed to carry over the music.
    static void ShotWithFadeSoundFX(const std::string& clip, float muteSpeed, float unmuteSpeed, float unmuteDelay);
    /// The key's first clip, once, at the music's volume.
    static void ShotLoopedMusic(const std::string& clip, bool loop);

    /// "MapSceneMusic", "Match3SceneMusic", "bonusTimeLoopMusic" or "LvlCompleteFireworksLoop"; else silence.
    void PlayMusic(const std::string& track);
    bool isSFxMute() const;

    /// These two also store the game-wide switch.
    static void SwitchMusic(bool enable);
    static void SwitchSound(bool enable);
    static void SwitchMusicPlayPause(bool enable);

    /// Fades out, holds and fades back. A speed is the seconds of a full swing.
    static void FadeMusic(float muteDuration, float muteSpeed, float unmuteSpeed, float unmuteDelay);
    static void FadeSFX(float muteDuration, float muteSpeed, float unmuteSpeed, float unmuteDelay);

    /// A factor on both sources, for quietening the game under an advertisement.
    static float ADVolume() { return main ? main->adVolume : 1; }
    static void SetADVolume(float value);

    /// The number of clips under a key.
    static int ClipCount(const std::string& key);

    /// A sound key and the clips that it plays.
    struct SoundKey {
        const char* key;
        std::vector<Clip> AudioAssistant::* clips;
    };
    /// Every key, in the order in which the table is filled.
    static const std::vector<SoundKey>& SoundKeys();

    void OnCreate() override;

private:
    enum class Repeat { Hold, Force };
    using Source = Ref<engine::AudioSource> AudioAssistant::*;

    static constexpr float mixBufferClearDelay = 0.05f;

    /// The key's clips if it may sound now, in which case `entry` goes into the mix buffer.
    static const std::vector<Clip>* Admit(const std::string& key, const std::string& entry, Repeat repeat,
                                          Source source = &AudioAssistant::sfx);
    static Clip AdmitAny(const std::string& key, Repeat repeat);
    static Clip AdmitSingle(const std::string& key, int position, Repeat repeat);
    static void PlayNow(const Clip& clip);
    static void PlayLater(const Clip& clip, float delay);
    static void Fade(Source source, float hold, float muteSpeed, float unmuteSpeed);

    void LoadSounds() const;
    Clip TrackNamed(const std::string& track) const;
    void ResumeMusic();
    Routine MixBufferRoutine();

    static inline std::map<std::string, std::vector<Clip>> data;
    static inline std::vector<std::string> mixBuffer;

    Clip mapSceneMusic, match3SceneMusic, match3SceneMusicLevel7, bonusTimeLoopMusic, LvlCompleteFireworksLoop;
    /// The clips of each sound key, in the order of the table of keys.
    std::vector<Clip> swapSuccess, swapFailed, fakeMoveSound, wrong_match, chipCrush, bombCrushH, bombCrushV,
        bombCrushUFO, bombCrushTNT, bombCrushTNTxTNT, bombCrushRainbow, bombCrushDooubleRainbow, createBombUFO,
        createBombHV, createBombTNT, CreateBombRainbow, ufotakeoff, bombMixSwap, RainbowShooting, RainbowLightHit,
        doubleRainbowTakeoff, doubleRainbowFlying, blockCrush, PebbleCrush, iceCrush, honeycrush, stoneCrush,
        ChocolateClear, ChocolateBoxClear, BreadCollect, WineRackClear, WineRackBoxClear, WishingBottlelight,
        WishingBottleClear, SnowmanClear, SnowmanBoxClear, WineCellarClear, WineCellarBoxClear, BoosterHammer,
        BoosterArrow, BoosterChampagne, BoosterGlove, gameOverSound, youWin, youLose, allgoalscompleteMusic,
        partyTimeEnter, partyTimeVoice, kelpGamesVoice, chipEffectArr, jamBottom, chipHit, ropeCrush, grassCrush,
        getCoin, timeWarrning, buy, flaskFill, tapTiles, tapJellyTiles, tapStoneTiles, tapGroundTiles, tapTiedTiles,
        rocketFly, uniqueObjectAppear, snowflakeClickSound, dragonRocketFlySound, gemsGained, car, mud, box_tap,
        grass_tap, ground_tap, ice_tap, lock_tap, roundStone_destroy, water_tap, colorbottle_filling, caketreecrush,
        jamspread, groundcrush, papercranebottleopen, papercranefly, hatjump, rabitjumpout, lollipopflyaway,
        marshmellow;
    Ref<engine::AudioSource> music, sfx;
    float originMusicVolume = 1;
    float originSFXVolume = 1;
    float adVolume = 1;
};

} // namespace Match3Engine
