// The small records of a level file: its goals, its colours and one section for each special kind of element.
#pragma once

#include <string>
#include <vector>

namespace engine {
class XmlMapper;
}

namespace Match3Engine {

/// `count` things of the `ChipType` `colorId` to collect.
struct Goal {
    int colorId = 0;
    int count = 0;
};

/// The file numbers each goal's attributes, so each has a type of its own.
template <int Number>
struct NumberedGoal : Goal {
    void MapXml(engine::XmlMapper& xml);
};
using Goal1 = NumberedGoal<1>;
using Goal2 = NumberedGoal<2>;
using Goal3 = NumberedGoal<3>;
using Goal4 = NumberedGoal<4>;

/// A colour of the level and its weight.
struct TileRatios {
    void MapXml(engine::XmlMapper& xml);

    int number = 0;
    int probability = 0;
};

/// A treasure map under the grass, from its lower left cell.
struct HiddenFragment {
    void MapXml(engine::XmlMapper& xml);

    int x = 0;
    int y = 0;
    int type = 0;
    int debrisID = 0;
};

/// Chips that are carried down to the collectors.
struct CarryChips {
    void MapXml(engine::XmlMapper& xml);

    int tile = 0;
    int chance = 0;
    int max = 0;
    int total = 0;
};

/// An element that drops with `chance` percent, at most `max` at a time and `total` in all.
struct DroppedChips {
    void MapXml(engine::XmlMapper& xml);

    int dropsId = 0;
    int chance = 0;
    int max = 0;
    int total = 0;
    int type = 0;
};
struct EnergyChips : DroppedChips {};
struct JoyEggChips : DroppedChips {};
struct SodaBottleChips : DroppedChips {};

struct CountdownBombChips {
    void MapXml(engine::XmlMapper& xml);

    int dropsId = 0;
    int chance = 0;
    int max = 0;
    int moves = 0;
    int type = 0;
};

struct TrashChips {
    void MapXml(engine::XmlMapper& xml);

    int tile = 0;
    int total = 0;
    int max = 0;
    int level = 0;
};

struct JamRollChips {
    void MapXml(engine::XmlMapper& xml);

    int type = 0;
    int chance = 0;
    int max = 0;
    int level = 0;
};

/// The creatures that come out of holes.
struct ClimberSettings {
    void MapXml(engine::XmlMapper& xml);

    int bornMovesCount = 0;
    int reBornMovesCount = 0;
    int climberLevelTarget = 0;
    int maxOnField = 0;
    int type = 0;
};

struct HelpBonusChips {
    void MapXml(engine::XmlMapper& xml);

    int chance = 0;
    int max = 0;
};

struct LawnMowers {
    void MapXml(engine::XmlMapper& xml);

    int x = 0;
    int y = 0;
    int color = 0;
    int activationCharge = 0;
    /// A `MoveDirection`.
    int orientDegrees = 0;
    float truckSpd = 0;
    int destroyExplosionRadius = 0;
};

struct IceCrushers {
    void MapXml(engine::XmlMapper& xml);

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// A `MoveDirection`.
    int orientDegrees = 0;
};

struct Curtains {
    void MapXml(engine::XmlMapper& xml);

    int x = 0;
    int y = 0;
    int color = 0;
    int activationCharge = 0;
    int width = 0;
    int height = 0;
};

/// The honey goal.
struct SlimeLikes {
    void MapXml(engine::XmlMapper& xml);

    int count = 0;
};

struct CollectibleItem {
    void MapXml(engine::XmlMapper& xml);

    bool collectible = false;
    int id = 0;
    int chance = 0;
    int maxOnField = 0;
    int total = 0;
};

struct Spot {
    void MapXml(engine::XmlMapper& xml);

    int x = 0;
    int y = 0;
};

/// A piece of a picture that covers the cells of `areal`.
struct PhotoFragment {
    void MapXml(engine::XmlMapper& xml);

    int x = 0;
    int y = 0;
    int type = 0;
    std::vector<Spot> areal;
};

} // namespace Match3Engine
