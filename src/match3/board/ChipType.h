/*
 * Defines the integer ids of everything that can lie on the board and tests whether an id is a
 * plain colour. The enum inside the struct is unscoped, so its values turn into ints without a
 * cast while their names stay behind `ChipType::`. The helper macro serves this one list and is
 * undefined right after it.
 */
#pragma once

#include "engine/base/Enum.h"

namespace Match3Engine {

// clang-format off
#define MATCH3_CHIP_TYPES(...) enum Value : int { __VA_ARGS__ }; friend constexpr const char* EnumeratorsOf(Value) { return #__VA_ARGS__; }
// clang-format on

/// The one number space of chip ids, element kinds, level-file codes and goal ids. Those travel as plain ints, so
/// the values convert: `chip->id == ChipType::Lamp`.
struct ChipType {
    // The macro expands the list twice, as enumerators and as text, so a new kind is added in one
    // place. Existing entries must keep their numbers, since level files hold them. `Bomb_H` to
    // `Bomb_V` must also stay at 21 to 26 without a gap, because `GetBombType` uses the distance
    // from `Bomb_H` as a table index.
    MATCH3_CHIP_TYPES(None = -1, ChipRed = 0, ChipGreen = 1, ChipBlue = 2, ChipYellow = 3, ChipPurple = 4, ChipCyan = 5,
                      Pebble = 6, Lamp = 7, Cap = 8, Firework = 9, Water = 10, StoneGolem = 11, Ground = 12,
                      GoldFromNugget = 13, Coin = 14, Lizard = 15, Honey = 16, ColorBlock = 17, Grass = 18,
                      Unicorn = 19, Empty = 20, Bomb_H = 21, Bomb_Square = 22, Bomb_X = 23, Bomb_FishFly = 24,
                      Bomb_Rainbow = 25, Bomb_V = 26, WoodenBox = 27, Stone = 28, Lawnmower = 29, OneLevelLock = 30,
                      TwoLevelLock = 31, NoChip = 32, Rail = 33, UnicornClover = 34, Score = 35, JamSpread = 36,
                      BidirectionalDrill = 37, TreasureMap = 38, ColorBottle = 39, MultiSlotBlock = 40, SwapRocket = 41,
                      IceShell = 42, Bomb_Splash = 43, JoyEgg = 44, SodaBottle = 45, SodaWater = 46, CountdownBomb = 47,
                      ToyDuckBox = 48, MinionBall = 49, ChipMilkShake = 50, MultiBlockClearBox = 51, Mailbox = 52,
                      MultiSlotIceSculpture = 53, MultiSlotSafeBox = 54, PebbleLikeJar = 55, IceCrusher = 56,
                      PebbleLikePig = 57, Curtain = 58, PebbleLikeShell = 59, ButtonJar = 60, PebbleLikeVase = 61,
                      GrassPurple = 62, CurrencyStar = 999, LevelBox = 1000, Refrigerator = 1001,
                      CountdownBombIcePack = 1002, JamRoll = 1003, BubbleGum = 1004, BubbleMachine = 1005,
                      ColoredItem = 10001, RiddleBox = 10002, IceMushroom = 10003, IceChestnut = 10004, Pumpkin = 10005,
                      SantaHat = 10006, Snowflake = 10007, ColorBall = 10008, ToyBox = 10009, DragonRocket = 10010,
                      IceBomb = 10011, HeartBox = 10012)

    static std::string NameOf(int id) { return engine::EnumName(static_cast<Value>(id)); }
};

#undef MATCH3_CHIP_TYPES

// Works as an upper bound only while the colours fill the ids from 0 without gaps.
inline constexpr int ColorCount = 6;

// Ids 0 to 5 pass, `ChipRed` to `ChipCyan`; `None` (-1) and `Pebble` (6) fail.
constexpr bool IsSimpleColor(int id)
{
    return id >= 0 && id < ColorCount;
}

} // namespace Match3Engine
