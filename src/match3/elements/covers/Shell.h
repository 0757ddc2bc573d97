#pragma once

#include "core/Basics.h"
#include "match3/board/chips/ChipDef.h"

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Match3Engine {

class Chip;

/// Layers of ice around a chip, which take its hits one in each board event. Under four or more it cannot match.
class Shell : public Component {
public:
    static void Describe(TypeBuilder<Shell>& type);

    virtual void Initialize();
    virtual void SetChip(Ref<Chip> chip);
    virtual Ref<Chip> GetChip() const { return _chip; }
    virtual void SetSprite(int /*radius*/) {}
    virtual void SetPower(int newPower);
    virtual bool ProcessMatchIn();
    virtual bool ProcessExplodeIn() { return ProcessMatchIn(); }
    virtual bool ProcessMatchNear(int nearId);
    virtual void TryDestroyFunction();
    int MaxPower() const { return static_cast<int>(iceSpritesFront.size()); }
    /// Holds a chip that has taken the place of the first.
    void SetNewShelledChip();

    void OnCreate() override;
    void OnDestroy() override;

    int tileColorId = 5;
    int power = 0;
    Ref<engine::SpriteRenderer> iceSrBack, iceBodySr;

private:
    void UpdateMatchLock();
    void Release();

    std::vector<Asset<engine::Sprite>> iceSpritesBack, iceSpritesFront;
    /// The cracks of each power, for the art's sake.
    std::vector<Asset<engine::Sprite>> iceSpritesEffect;
    std::string CrushSoundName;
    Ref<Chip> _chip;
    int _eventCountBorn = 0;
    ChipDef _defChip;
};

} // namespace Match3Engine
