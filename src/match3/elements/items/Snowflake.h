/*
 * Sends a match on the snowflake or beside it to the base class's Collect, whose answer it
 * returns, while a click goes to a visitor.
 */
#pragma once

#include "match3/elements/items/CollectOnHitChip.h"

namespace Match3Engine {

struct CellData;

/// Collected by any hit.
class Snowflake : public CollectOnHitChip {
public:
    void Initialize(const CellData&) {}

    bool DoMatch() override { return Collect(); }
    bool DoMatchNear(int) override { return Collect(); }
    bool DoClick(IHandlerVisitor& visitor) override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void PlayCollected() override;
    void PlayCrushed() override;
};

} // namespace Match3Engine
