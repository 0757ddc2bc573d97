#pragma once

namespace Match3Engine {

/// Something bought or won while a level runs; `LevelLogic::ApplyGoods` carries it out.
struct Goods {
    virtual ~Goods() = default;
};

struct ExtraMoves : Goods {
    int Count = 0;
};

struct ExtraTime : Goods {
    /// In seconds.
    int Count = 0;
};

/// A level takes either the moves or the time, whichever limits it.
struct ExtraBundle : Goods {
    int MovesCount = 0;
    float TimeAdd = 0;
    int Bomb_SquareCount = 0;
    int RainbowCount = 0;
    int WoodenSpoonCount = 0;
    int OvenMittenCount = 0;
    int Bomb_FishFlyCount = 0;
    int ReturnCountdownBombMovesCount = 0;
};

// These send creatures back by up to `Count` cells.
struct ReturnLizards : Goods {
    int Count = 0;
};

struct ReturnStoneGolems : Goods {
    int Count = 0;
};

struct ReturnUnicorns : Goods {
    int Count = 0;
};

} // namespace Match3Engine
