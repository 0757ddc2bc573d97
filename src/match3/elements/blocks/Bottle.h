#pragma once

#include "match3/blockers/Block.h"

namespace Match3Engine {

/// A jug that gives one goal item for each of its levels.
class Bottle : public Block {
public:
    static void Describe(TypeBuilder<Bottle>& type);

    void Initialize() override;
    void TryCrush() override;

private:
    std::string collectTemplateName;
};

} // namespace Match3Engine
