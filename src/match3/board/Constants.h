/*
 * Gathers what the board's code shares: enums for bombs, colours and mixes, string keys for
 * assets, templates, effects, clips and sounds, tuning numbers, and the lookups for blast shapes
 * and scores. The constants are `inline`, so every source file that includes them sees the same
 * object. Bombs live in two number spaces, `BombType` and the ids of `ChipType`, and the functions
 * near the end convert between them. A chip id can thus be turned into a `BombType`, that into a
 * radius, and the radius into waves of offsets.
 */
#pragma once

#include "match3/board/ChipType.h"
#include "match3/board/Position.h"
#include "match3/board/Side.h"

#include <array>
#include <memory>

namespace Match3Engine {

// The declaration is enough here, because `GetExplosion` only returns a `shared_ptr` to it. Code
// that uses the explosion itself needs the full type.
class MixExplosion;

ENGINE_ENUM(FieldTarget, Score, Timer, Grass, Collect, HiddenElements, CollectLamp);

/// What a ground cell hides.
ENGINE_ENUM(GroundType, GROUND_EMPTY, GROUND_WITH_FIRECRACKER, GROUND_WITH_BOMB, GROUND_WITH_DYNAMITE, GROUND_WITH_NUKE,
            GROUND_WITH_LIGHTNING, GROUND_WITH_DIAMONDS, GROUND_WITH_DOUBLE_DIAMONDS, GROUND_WITH_STONES,
            GROUND_WITH_STONES_AND_DIAMONDS, GROUND_WITH_STONES_AND_DOUBLE_DIAMONDS, GROUND_WITH_DOUBLE_STONES,
            GROUND_WITH_DOUBLE_STONES_AND_DIAMONDS, GROUND_WITH_DOUBLE_STONES_AND_DOUBLE_DIAMONDS);

/// The board's shared names, numbers, blast shapes and score rules.
namespace Constants {

// `Bomb_H` to `Bomb_Rainbow` are 0 to 5 and index the shape, radius and score tables as well as
// the name arrays below, so a change of order must be made in all of them. The chip ids run in
// another order: `ChipType::Bomb_Square` is 22, one after `Bomb_H`, while `Bomb_Square` here is 3.
// Convert with `GetBombType` and `GetBombCollectID`, not by adding or subtracting 21.
ENGINE_ENUM(BombType, RandomBomb = -1, Bomb_H, Bomb_V, Bomb_FishFly, Bomb_Square, Bomb_X, Bomb_Rainbow, Bomb_Splash,
            Bomb_3H_Fake, Bomb_3V_Fake, Bomb_3x3_0_Fake, Bomb_3x3_1_Fake, Bomb_3x3_2_Fake, Bomb_3x3_3_Fake,
            Bomb_5x5_Fake);
// `Red` to `Cyan` are 0 to 5 and equal the colour ids of `ChipType`; `Cap` and `Water` are set by
// hand to match theirs, 8 and 10. `AnyColor` is the exception: it comes out as 6, which is
// `Pebble` among the chip ids, so it must not be passed on as one.
ENGINE_ENUM(SimpleChipColor, RandomColor = -1, Red, Green, Blue, Yellow, Purple, Cyan, AnyColor, Cap = 8, Water = 10);
/// The kinds of pair that two swapped special chips make.
ENGINE_ENUM(MixBombType, None = -1, DoubleStripped, DoubleSquare, DoubleFish, DoubleRainbow, Stripped_Square,
            Stripped_Fish, Square_Fish, DoubleSplash);
// `Mix_XX` is -1, so the real kinds count from 0, as in `MixBombType`.
ENGINE_ENUM(MixExplosionType, Mix_XX = -1, Mix_F_H, Mix_F_V, Mix_F_Square, Mix_H_V, Mix_3H_3V, Mix_Square_Square,
            Mix_3H, Mix_3V, Mix_5x5, Mix_9x9);

/// Codes in the chip maps from which a board is filled.
namespace FieldGeneration {
// The codes in this group are negative while real chip ids start at 0, so a map can hold both in
// the same ints. Test for them before using a value as an id or an index.
inline constexpr int RANDOM_CHIP_MAP_CONST = -2;
inline constexpr int IGNORE_CHIP_MAP_CONST = -3;
// The same value as `ChipType::None`, and different from the random and ignore codes, so the three
// cases stay apart.
inline constexpr int DEFAULT_CHIP_ID = -1;
inline constexpr int DEFAULT_CHIP_MATCH_ID = -1;
} // namespace FieldGeneration

/// The widest board, in columns: the refill simulates a fall in that many.
inline constexpr int MaxFieldWidth = 9;

// Folders, and settings assets of the board.
inline constexpr char PATH_TO_LOCAL_REMOTEIMAGES[] = "Images";
// The constants are char arrays, and `==` between two of them compares addresses. Compare them as
// strings, also where two names hold the same text.
inline constexpr char PATH_TO_LOCAL_REMOTELEVEL[] = "MainLevels";
inline constexpr char PATH_TO_LOCAL_REMOTELEVEL_TPL[] = "MainTPLs";
inline constexpr char PATH_TO_TOYBOX_BUILD_SETTINGS[] = "Match3/ToyBoxResources";
inline constexpr char PATH_TO_COLORBALL_BUILD_SETTINGS[] = "Match3/ColorBallResource";
inline constexpr char PATH_TO_LAWNMOWER_BUILD_SETTINGS[] = "Match3/LawnmowerResources";
inline constexpr char PATH_TO_DRAGON_ROCKET_BUILD_SETTINGS[] = "Match3/DragonRocketResource";
inline constexpr char PATH_TO_DRAGON_ROCKET_FLY_BUILD_SETTINGS[] = "Match3/DragonRocketFlyResource";
inline constexpr char PATH_TO_COLOR_BOTTLE_BUILD_SETTINGS[] = "Match3/ColorBottleResource";
inline constexpr char PATH_TO_COLORED_ITEM_BUILD_SETTINGS[] = "Match3/ColoredItemResource";
inline constexpr char PATH_TO_TASK_SETTINGS[] = "Match3/TaskDataBase";

// Keys of element templates.
inline constexpr char EMPTY_SLOT[] = "SlotEmpty";
inline constexpr char WATER[] = "Water";
// The constant's name and its key often differ, here `GEM` and `SimpleChip`. Search for both when
// tracing where a template is used.
inline constexpr char GEM[] = "SimpleChip";
inline constexpr char WALL[] = "Wall";
inline constexpr char GRASS[] = "Grass";
inline constexpr char GNOME[] = "Gnome";
inline constexpr char BLOCK[] = "Block";
inline constexpr char STONE[] = "Stone";
// Another pair that doesn't match: the bush is looked up as `Nugget`.
inline constexpr char BERRIES_BUSH[] = "Nugget";
inline constexpr char FLOWERBED[] = "Flowerbed";
inline constexpr char OBSTACLE[] = "Obstacle";
inline constexpr char COLLECTOR[] = "Collector";
inline constexpr char PORTAL[] = "Portal";
inline constexpr char GROUND[] = "Ground";
inline constexpr char EMPTY_CHIP[] = "EmptyChip";
inline constexpr char CAP[] = "Cap";
inline constexpr char PEBBLE[] = "PebbleChip";
inline constexpr char LOCK[] = "Lock";
inline constexpr char WEB_LOCK[] = "WebLock";
inline constexpr char FLY_COIN[] = "FlyCoin";
inline constexpr char FLY_ENERGY[] = "FlyEnergy";
inline constexpr char FLY_HONEY[] = "FlyHoney";
inline constexpr char LIGHTNING[] = "Lightning";
inline constexpr char SMOOTH_LIGHTNING[] = "SmoothLightning";
inline constexpr char LIZARD_HOLE[] = "LizardHole";
inline constexpr char LIZARD[] = "Lizard";
// The same key as `FLY_ENERGY`, shared with `LAWNMOWER_COLLECT` and `GRASS_COLLECT` too. Changing
// the template behind it changes all four uses, while changing one constant separates only that
// use.
inline constexpr char BOMB_COLLECT[] = "FlyEnergy";
inline constexpr char FIREWORK[] = "Firework";
inline constexpr char WELL[] = "Well";
inline constexpr char LAWNMOWER[] = "Lawnmower";
inline constexpr char LAWNMOWER_COLLECT[] = "FlyEnergy";
inline constexpr char ONE_LEVEL_LOCK[] = "";
// Shares its key with `LOCK`, so both names lead to the same template.
inline constexpr char TWO_LEVEL_LOCK[] = "Lock";
inline constexpr char BIDIRECTIONAL_DRILL[] = "BidirectionalDrill";
inline constexpr char GROUND_Diamond[] = "GroundDiamond";
inline constexpr char COLOR_BOTTLE[] = "ColorBottle";
inline constexpr char COLORED_ITEM[] = "ColoredItem";
inline constexpr char GRASS_COLLECT[] = "FlyEnergy";
inline constexpr char MULTY_SLOT_BLOCK[] = "MultiSlotBlock";
inline constexpr char SWAPROCKET[] = "SwapRocket";
inline constexpr char RIDDLE_BOX[] = "RiddleBox";
inline constexpr char ICE_MUSHROOM[] = "IceMushroom";
inline constexpr char DUMMY_CHIP[] = "DummyChip";
inline constexpr char PUMPKIN_CHIP[] = "Pumpkin";
inline constexpr char SANTA_HAT[] = "SantaHat";
inline constexpr char SNOWFLAKE[] = "Snowflake";
inline constexpr char COLOR_BALL[] = "ColorBall";
inline constexpr char TOY_BOX[] = "ToyBox";
inline constexpr char DRAGON_ROCKET[] = "DragonRocket";
inline constexpr char ICE_BOMB[] = "IceBomb";
inline constexpr char HEART_BOX[] = "HeartBox";
inline constexpr char ICE_ABILITY[] = "IceAbility";
inline constexpr char ICE_CHESTNUT_ABILITY[] = "IceChestnut";
inline constexpr char FULL_LOCK_ABILITY[] = "FullLockAbility";
// The numeric prefix is part of the key and can't be dropped, unlike in the constant's name.
inline constexpr char HONEY_ABILITY[] = "016_HoneyAbility";
inline constexpr char BURN_POINT[] = "BurnPoint";
inline constexpr char FRY_BERRY_FROM_BUSH[] = "FlyBerryFromBush";

// Keys of effect templates.
inline constexpr char FROST_BOOM_EFFECT[] = "Frost_Boom";
inline constexpr char FLY_PARTICLES_EFFECT[] = "FlyParticle";
inline constexpr char LOCK_CRUSH_EFFECT[] = "RopeCrush";
inline constexpr char FIREWORK_CRUSH_EFFECT[] = "BombCorn_Boom";
inline constexpr char BOMB_APPEAR_EFFECT[] = "Bomb_Appear";
inline constexpr char HONEY_CRUSH_EFFECT[] = "HoneyCrush";
// The plain name goes with the key ending in 0, and the `L1` name with the one ending in 1.
inline constexpr char GRASS_CRUSH_EFFECT[] = "GrassCrush0";
inline constexpr char GRASS_L1_CRUSH_EFFECT[] = "GrassCrush1";
inline constexpr char HAMMER_BOOSTER_EFFECT[] = "Raker";
inline constexpr char DRAGON_ROCKET_FLY_EFFECT[] = "DragonRocketFly";
inline constexpr char SWAP_CHIP_EFFECT[] = "MatchEffect";
inline constexpr char POKE_CHIP_EFFECT[] = "PokeEffect";
inline constexpr char RAINBOW_CRUSH_EFFECT[] = "Rainbow_Boom_small";
inline constexpr char RAINBOW_MIX_CRUSH_EFFECT[] = "Rainbow_Boom";
inline constexpr char RAINBOW_CHIPS_DEFEAT_EFFECT[] = "ChipDefeatEffect";
inline constexpr char ICE_CRUSH_EFFECT[] = "IceCrush";
// Soil, stone, bottle and block share one effect key. The separate names let one of them get its
// own effect without touching the code that plays it.
inline constexpr char SOIL_CRUSH_EFFECT[] = "BlockCrush";
inline constexpr char STONE_CRUSH_EFFECT[] = "BlockCrush";
inline constexpr char BOTTLE_CRUSH_EFFECT[] = "BlockCrush";
inline constexpr char BLOCK_CRUSH_EFFECT[] = "BlockCrush";
inline constexpr char COLLECT_ITEM_ON_TARGET_EFFECT[] = "GetElement_match3";
inline constexpr char ICE_CLICK_EFFECT[] = "Star_glare";
inline constexpr char HONEY_CLICK_EFFECT[] = "HoneyTap";
inline constexpr char BLOCK_CLICK_EFFECT[] = "WoodTap";
// The same key as `COLORBALL_CLICK_EFFECT`; `BLOCK_CLICK_EFFECT` and `FLOWERBED_CLICK_EFFECT`
// share theirs in the same way.
inline constexpr char COLOR_BOTTLE_CLICK_EFFECT[] = "StarTap";
inline constexpr char FLOWERBED_CLICK_EFFECT[] = "WoodTap";
inline constexpr char FLOWERBED_CRUSH_EFFECT[] = "WoodCrush";
inline constexpr char WALL_CLICK_EFFECT[] = "WallTap";
inline constexpr char STONE_CLICK_EFFECT[] = "StoneTap";
inline constexpr char SNOWFLAKE_CLICK_EFFECT[] = "SnowTap";
inline constexpr char SNOWFLAKE_CRUSH_EFFECT[] = "SnowCrash";
inline constexpr char TOYBOX_CLICK_EFFECT[] = "RedBoxTap";
inline constexpr char TOYBOX_CRUSH_EFFECT[] = "RedBoxCrash";
inline constexpr char COLORBALL_CLICK_EFFECT[] = "StarTap";
inline constexpr char HEARTBOX_CLICK_EFFECT[] = "StoneHeartTap";
inline constexpr char HEARTBOX_CRUSH_EFFECT[] = "StoneHeartCrash";

// Clip names.
inline constexpr char BLOCK_CRUSH_ANIM[] = "BlockCrush";
inline constexpr char BOTTLE_CRUSH_ANIM[] = "BottleBung";
// Stone uses the clip called `GrassFadeOut`, so an edit to that clip shows on stones as well.
inline constexpr char STONE_CRUSH_ANIM[] = "GrassFadeOut";
// The same clip as `BLOCK_CRUSH_ANIM`. The text `BlockCrush` is also an effect key and a sound
// key, so the constant used has to fit the kind of lookup.
inline constexpr char HONEY_CRUSH_ANIM[] = "BlockCrush";
inline constexpr char MINIMIZING_ANIM[] = "Minimizing";
inline constexpr char CHIP_BORN_ANIM[] = "ChipBorn";
inline constexpr char CHIP_HIDE_ANIM[] = "ChipHide";
inline constexpr char FLASHING_ANIM[] = "Flashing";
// Four clips, one for each direction: the vertical keys end in `Up` and `Down`, the horizontal
// ones in just `L` and `R`.
inline constexpr char CHIP_MATCH_VERTICAL_ANIM_UP[] = "ChipMatchVerticalMUp";
inline constexpr char CHIP_MATCH_VERTICAL_ANIM_DOWN[] = "ChipMatchVerticalMDown";
inline constexpr char CHIP_MATCH_HORIZONTAL_ANIM_L[] = "ChipMatchHorizontalML";
inline constexpr char CHIP_MATCH_HORIZONTAL_ANIM_R[] = "ChipMatchHorizontalMR";
inline constexpr char CHIP_FAKE_MATCH_LEFT_ANIM[] = "ChipMatchFailLeft";
inline constexpr char CHIP_FAKE_MATCH_RIGHT_ANIM[] = "ChipMatchFailRight";
inline constexpr char CHIP_FAKE_MATCH_DOWN_ANIM[] = "ChipMatchFailDown";
inline constexpr char CHIP_FAKE_MATCH_UP_ANIM[] = "ChipMatchFailUp";
// Chips, bamboo and pumpkins share this one clip for a tap.
inline constexpr char CHIP_TAP_SQUASH_ANIM[] = "ChipTapSquash";
inline constexpr char BAMBOO_CLICK_ANIM[] = "ChipTapSquash";
inline constexpr char PUMPKIN_CLICK_ANIM[] = "ChipTapSquash";
inline constexpr char DRAGON_ROCKET_ACTIVATE_ANIM[] = "StartDragonRocket";

// Keys of the sound table.
inline constexpr char CHIP_CRUSH_SOUND[] = "ChipCrush";
inline constexpr char BOMB_CREATE_SOUND_UFO[] = "createbombUFO";
inline constexpr char BOMB_CREATE_SOUND_HV[] = "createbombHV";
inline constexpr char BOMB_CREATE_SOUND_TNT[] = "createbombTNT";
inline constexpr char BOMB_CREATE_SOUND_RAINBOW[] = "createbombRainbow";
inline constexpr char UFO_TAKEOFF[] = "ufotakeoff";
inline constexpr char BOMB_MIX_SWAP[] = "bombmix";
inline constexpr char RAINBOW_SHOOT_LIGHT[] = "RainbowShoot";
inline constexpr char RAINBOW_LIGHT_HIT_CHIP[] = "RainbowLightHit";
inline constexpr char DOUBLE_RAINBOW_TAKEOFF[] = "rainbowtakeoff";
inline constexpr char DOUBLE_RAINBOW_FLYING[] = "rainbowflying";
// Bottles use this key too, through `BOTTLE_CRUSH_SOUND`.
inline constexpr char BLOCK_CRUSH_SOUND[] = "BlockCrush";
inline constexpr char ICE_CRUSH_SOUND[] = "IceCrush";
// Casing varies from key to key in this table, as in `breadcollect` and `BlockCrush`. Copy a key
// as it stands instead of building it from the constant's name.
inline constexpr char BREAD_COLLECT_SOUND[] = "breadcollect";
inline constexpr char COOKIE_CRUSH_SOUND[] = "cookiecrush";
inline constexpr char CHOCOLATE_CRUSH_SOUND[] = "chocolatecrush";
inline constexpr char CHOCOLATE_BOX_CRUSH_SOUND[] = "chocolateboxcrush";
inline constexpr char WINERACK_CRUSH_SOUND[] = "winerackcrush";
inline constexpr char WINERACK_BOX_CRUSH_SOUND[] = "winerackboxcrush";
inline constexpr char WISHINGBOTTLELIGHT_SOUND[] = "wishingbottlelightcrush";
inline constexpr char WISHINGBOTTLE_CRUSH_SOUND[] = "wishingbottlecrush";
inline constexpr char STONE_CRUSH_SOUND[] = "stonecrush";
inline constexpr char SNOWMAN_CRUSH_SOUND[] = "snowmancrush";
inline constexpr char SNOWMAN_BOX_CRUSH_SOUND[] = "snowmanboxcrush";
inline constexpr char HONEY_CRUSH_SOUND[] = "honeycrush";
inline constexpr char WINECELLAR_CRUSH_SOUND[] = "winecellarcrush";
inline constexpr char WINECELLAR_BOX_CRUSH_SOUND[] = "winecellarboxcrush";
inline constexpr char HAMMER_BOOSTER_SOUND[] = "hammer";
inline constexpr char ARROW_BOOSTER_SOUND[] = "arrow";
inline constexpr char CHAMPAGNE_BOOSTER_SOUND[] = "champagne";
inline constexpr char GLOVE_BOOSTER_SOUND[] = "glove";
inline constexpr char COIN_GET_SOUND[] = "GetCoin";
inline constexpr char JAM_BOTTOM_SOUND[] = "JamBottom";
inline constexpr char CHIP_HIT_SOUND[] = "ChipHit";
// The same text as `ROPE_CRUSH_SOUND` and as the effect key `LOCK_CRUSH_EFFECT`.
inline constexpr char LOCK_CRUSH_SOUND[] = "RopeCrush";
inline constexpr char GRASS_CRUSH_SOUND[] = "GrassCrush";
inline constexpr char BOTTLE_CRUSH_SOUND[] = "BlockCrush";
inline constexpr char FLASK_FILL_SOUND[] = "FlaskFill";
inline constexpr char TIME_WARNING_SOUND[] = "TimeWarning";
inline constexpr char YOU_WIN_SOUND[] = "YouWin";
inline constexpr char YOU_LOSE_SOUND[] = "YouLose";
inline constexpr char MENU_MUSIC_SOUND[] = "Menu";
inline constexpr char FIELD_MUSIC_SOUND[] = "Field";
inline constexpr char SWAP_FAILED_SOUND[] = "SwapFailed";
inline constexpr char SWAP_SUCCESS_SOUND[] = "SwapSuccess";
inline constexpr char ROPE_CRUSH_SOUND[] = "RopeCrush";
inline constexpr char BUY_SOUND[] = "Buy";
inline constexpr char TILES_TAP_SOUND[] = "TapTiles";
inline constexpr char TILES_FREEZED_TAP_SOUND[] = "TapFreezedTiles";
inline constexpr char TILES_JELLY_TAP_SOUND[] = "TapJellyTiles";
inline constexpr char TILES_STONE_TAP_SOUND[] = "TapStoneTiles";
inline constexpr char TILES_TIED_TAP_SOUND[] = "TapTiedTiles";
inline constexpr char ROCKET_FLY_SOUND[] = "RocketFly";
inline constexpr char UNIQUE_OBJECT_APPEAR_SOUND[] = "UniqueObjectAppearSound";
inline constexpr char FAKE_MOVE_SOUND[] = "fakeMoveSound";
inline constexpr char SNOWFLAKE_CLICK_SOUND[] = "click_ice";
inline constexpr char DRAGON_ROCKET_FLY_SOUND[] = "Launch3";

// Messages that chips send to their components.
inline constexpr char DESTROY_CHIP_FUNC[] = "DestroyChipFunction";
// A message name is plain text, so the compiler can't tell when it no longer matches its receiver.
// Rename both sides together.
inline constexpr char GRAVITY_REACTION_FUNC[] = "GravityReaction";

// Sorting layers.
inline constexpr char DEFAULT_RENDER_LAYER[] = "Default";
inline constexpr char PARTICLES_RENDER_LAYER[] = "Particles";

// Text keys of goal descriptions.
inline constexpr char COLLECT_GNOME_LOC[] = "CollectGnome";
inline constexpr char COLLECT_JAM_LOC[] = "CollectJam";
inline constexpr char COLLECT_NUT_LOC[] = "CollectNut";
inline constexpr char CLEAR_HONEY[] = "ClearHoney";
inline constexpr char COLLECT_LIZARD[] = "CollectLizards";
inline constexpr char COLLECT_ICE_MUSHROOM_LOC[] = "CollectIceMushroom";

inline constexpr int DEFAULT_RENDER_LAYER_ORDER = 20;
inline constexpr float SLOT_IMG_REF_SIZE = 90.0f;
inline constexpr int SCORE_C = 10;
// The last radius that the wave and outline tables cover. `GetBombRadius` goes beyond it for
// `Bomb_Rainbow`, which gets 4 and therefore no waves.
inline constexpr int BOMB_MAX_RADIUS = 3;
inline constexpr int BOMBS_MAX_CHAIN = 5;
// A factor above 1 adds to the energy: 10 would become 15 after one boost.
inline constexpr float BOMBS_CHAIN_ENERGY_BOOST = 1.5f;
inline constexpr int FLOWERBED_CHIP_CHANGE_COUNT = 5;
inline constexpr int FLOWERBED_MAX_LEVEL = 3;
inline constexpr float DEFAULT_FLY_CHIP_UPSCALE = 1.0f;
inline constexpr float WAIT_BOMB_APPEAR_EFFECT = 0.1f;
// A share of 1, not a percentage: 0.1 is one time in ten.
inline constexpr float R2_BOMB_CHANCE = 0.1f;
inline constexpr int CONVERT_TO_POWERUP_MAX_BOMBS_COUNT = 15;
inline constexpr float BOMB_IMPULSE_DURATION = 0.25f;
inline constexpr float BOMB_IMPULSE_LOOP_DURATION = 0.25f;
inline constexpr float BOMB_MIX_RAY_DELAY = 0.15f;
// Negative like `ChipType::None` and `RandomColor`, so `IsSimpleColor` rejects it. It must not
// reach the arrays below as an index.
inline constexpr int OUT_OF_RANGE_COLOR = -1;
inline constexpr float COLOR_BOTTLE_FILLING_SPEED = 5.0f;
// Three times `COLOR_BOTTLE_FILLING_SPEED`, so a bottle empties in a third of the time it takes to
// fill.
inline constexpr float COLOR_BOTTLE_UNFILLING_SPEED = 15.0f;
inline constexpr float FLOWERBED_FRUIT_UNFILL_TIME = 0.05f;
// Half the time of the fruit, so water drains twice as fast for the same number of steps.
inline constexpr float FLOWERBED_WATER_UNFILL_TIME = 0.025f;
inline constexpr int OLD_MAX_FRUIT = 11;
inline constexpr int NEW_MAX_FRUIT = 1000;

// Indexed by bomb kind, radius or colour.
inline constexpr std::array BombCrushEffects{"Ray_H", "Ray_V", "Ray_FishFly", "Ray_Square", "Ray_X"};
// Indexed by radius, 0 to 3, so `BOMB_MAX_RADIUS` is the last valid index. The effects above are
// indexed by bomb kind and end at `Bomb_X`, which leaves `Bomb_Rainbow` (5) without an entry.
inline constexpr std::array BombBlotEffects{"Bomb_R0_Blot", "Bomb_R1_Blot", "Bomb_R2_Blot", "Bomb_R3_Blot"};
// Seven entries, one more than `BombNames`. The first six follow `BombType` from `Bomb_H` to
// `Bomb_Rainbow`.
inline constexpr std::array BombCrushSounds{
    "RocketLaunchH", "RocketLaunchV", "UFOLand", "TNTBomb", "TNTTNTBomb", "Colorballexplode", "TwoColorballexplode"};
// Indexes 0 to 4 agree with the colour ids, but later names don't follow `ChipType`: 5 is
// `SimpleChipOrange` while id 5 is `ChipCyan`, and `Cap` stands at 7 while its id is 8. Map such
// an id to its place first.
inline constexpr std::array SimpleChipNames{
    "SimpleChipRed",    "SimpleChipGreen",  "SimpleChipBlue",      "SimpleChipYellow",
    "SimpleChipPurple", "SimpleChipOrange", "SimpleChipTurquoise", "Cap"};
// Five entries for six simple colours, so passing `IsSimpleColor` isn't enough for an index here:
// it must also be below 5.
inline constexpr std::array SimpleChipCrushNames{"CrushChipRed", "CrushChipGreen", "CrushChipBlue", "CrushChipYellow",
                                                 "CrushChipPurple"};
// In `BombType` order, not in that of the chip ids; index 1 is `Bomb_V`.
inline constexpr std::array BombNames{"Bomb_H", "Bomb_V", "Bomb_FishFly", "Bomb_Square", "Bomb_X", "Bomb_Rainbow"};

/// Offsets from the centre of a blast, in the order they are hit.
using Shape = std::vector<Position>;
using Waves = std::vector<Shape>;

/// The cells that a single special chip hits; for `Bomb_H` to `Bomb_Rainbow`.
const Shape& GetExplosionMap(BombType bombType);
/// The blast waves, and the waves of chips pushed aside, of a radius from 0 to 3; null for any other.
const Waves* GetExplosionMap1(int radius);
// Counts the radius like the blast waves but starts farther out: for radius 0 the blast covers
// squared distances 0 and 1, and the impulse begins at 2. The pointer leads to a table that lives
// as long as the program, so the caller must not delete it.
const Waves* GetImpulseMap1(int radius);
/// The outline ring of a radius from 0 to 3.
const Shape& GetImpulseMap(int radius);

// Gives 0 for the two line bombs, 1 for `Bomb_Square`, 2 for `Bomb_X`, 3 for `Bomb_FishFly` and 4
// for `Bomb_Rainbow`. Any other kind gets -10, so check the range before using the result as an
// index.
int GetBombRadius(BombType bombType);
/// The goal id that a bomb counts as when it goes off, or -1.
int GetBombCollectID(BombType bombType);
// The chip id for a bomb kind, or -1. Unlike `GetBombCollectID` it knows `Bomb_Splash` (43) and
// gives -1 for `Bomb_X`.
int GetChipTypeViaBombType(BombType bombType);
// The way back from a chip id, for 21 to 26. Any other id gives `RandomBomb`, which here means
// that the chip is none of these bombs, so test for it before a table lookup.
BombType GetBombType(int bombChipId);

// Points by bomb kind. Kinds without an entry, and `Bomb_X`, give 0 without a log line.
int getScoreForCombineBomb(BombType _bombtype, int solutionCount);
// Points by bomb kind, from another table than the one above: `Bomb_Square` gets 540 here. A
// result of 0 is logged.
int getScoreForCombineExplode(BombType _bombtype);
// Points for map types 1 to 4, from 4000 to 64000; any other type gives 0 and a log line.
int getScoreForTreasureMap(int _mapType);

/// The combined explosion of two swapped bombs, or null for a pair without one.
std::shared_ptr<MixExplosion> GetExplosion(BombType bombTypeA, BombType bombTypeB);

} // namespace Constants

using Constants::BombType;

} // namespace Match3Engine
