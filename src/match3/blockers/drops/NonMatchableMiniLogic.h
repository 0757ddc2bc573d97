#pragma once

#include "match3/elements/drops/DropMiniLogic.h"

namespace Match3Engine {

/// Keeps pebbles, or one of their like, dropping from the generators that offer them until the level has had its
/// share. It never holds back the end.
class NonMatchableMiniLogic : public DropMiniLogic {
public:
    void Initialize(const FieldData& fieldData) override;
    void OnDestroy() override;

private:
    static constexpr int Endless = -1;

    /// Those that the level has placed need not drop.
    void updateTotalCount();
    int ItemId() const;

    int CountOnField() const override;
    bool IsOwn(const Chip& chip) const override;
    bool WantsMore() const override;
    void Offer(bool on) override { EnableExtraChips(on); }
    void OnBorn(Ref<Chip> chip) override;

    int _tile = 0;
    /// How many are to drop.
    int _total = Endless;
};

} // namespace Match3Engine
