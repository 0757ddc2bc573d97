#pragma once

#include <vector>

namespace engine {
class XmlMapper;
}

namespace Match3Engine {

/// A colour and its weight.
struct RateOfChipsetItem {
    void MapXml(engine::XmlMapper& xml);

    int num = 0;
    int weight = 0;
};

struct RndBalance {
    void MapXml(engine::XmlMapper& xml);

    int round = 0;
    std::vector<RateOfChipsetItem> drops;
};

/// Colour weights round by round.
struct DropRateBalanceGroup {
    void MapXml(engine::XmlMapper& xml);

    std::vector<RndBalance> rndGroups;
};

} // namespace Match3Engine
