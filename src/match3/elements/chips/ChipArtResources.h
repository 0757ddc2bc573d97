// The settings assets in which elements look up their art by colour or level. An index outside a list throws.
#pragma once

#include "core/Basics.h"

namespace engine {
class Material;
class Sprite;
} // namespace engine

namespace Match3Engine {

using SpriteList = std::vector<Asset<engine::Sprite>>;

/// The art set of the simple chips.
ENGINE_ENUM(SimpleChipPlan, Default, Orchard, Sweets, Jewels, Buttons, Garden, Seaside, Winter, Festival);
ENGINE_ENUM(SpriteDirection, Left, Down, Up);

// The sprites of one plan, with the colour as index.
struct SimpleChipResourceSheet {
    static void Describe(TypeBuilder<SimpleChipResourceSheet>& type);

    SimpleChipPlan GetPlan() const { return plan; }
    // GetChipByIdAndPlan checks the range before it calls this, so a missing colour gives null
    // there.
    Asset<engine::Sprite> GetSprite(int color) const { return sprites.at(color); }

    SimpleChipPlan plan = SimpleChipPlan::Default;
    SpriteList sprites;
};

// Holds the sheets of the plans that have art; SimpleChip loads it when the general settings
// enable the chip switch.
struct SimpleChipResources : engine::Resource {
    static void Describe(TypeBuilder<SimpleChipResources>& type);

    /// Null when the plan has no sheet, or the sheet nothing of that colour.
    Asset<engine::Sprite> GetChipByIdAndPlan(SimpleChipPlan plan, int color) const;

    // Searched from the front, so the order matters if two sheets name the same plan.
    std::vector<SimpleChipResourceSheet> chipSpriteByIdAndPlan;
};

struct ColorBallResource : engine::Resource {
    static void Describe(TypeBuilder<ColorBallResource>& type);

    // The id is the position in the list, so reordering the sprites changes what each id shows.
    Asset<engine::Sprite> GetSpriteByID(int id) const { return sprites.at(id); }

    SpriteList sprites;
};

struct ColoredItemResource : engine::Resource {
    static void Describe(TypeBuilder<ColoredItemResource>& type);

    Asset<engine::Sprite> GetSpriteByID(int id) const { return m_Sprites.at(id); }

    SpriteList m_Sprites;
};

// The art of ColorBottle, which takes one entry from each list whenever its target colour changes.
struct ColorBottleResource : engine::Resource {
    static void Describe(TypeBuilder<ColorBottleResource>& type);

    Asset<engine::Sprite> GetLiquid(int color) const { return liquid.at(color); }
    Asset<engine::Sprite> GetLiquidTop(int color) const { return liquidTop.at(color); }
    Asset<engine::Sprite> GetBottleTop(int color) const { return bottleTop.at(color); }
    Asset<engine::Sprite> GetLabel(int color) const { return bottleLabel.at(color); }

    // Parallel lists: the same colour indexes all four, so each needs an entry for the colours 0
    // to ColorCount - 1 that ColorBottle can ask for.
    SpriteList liquid, liquidTop, bottleTop, bottleLabel;
};

struct DragonRocketResource : engine::Resource {
    static void Describe(TypeBuilder<DragonRocketResource>& type);

    // Ids count from 0, so a list of four sprites answers 0 to 3.
    Asset<engine::Sprite> GetSpriteByID(int id) const { return sprites.at(id); }

    SpriteList sprites;
};

struct ToyBoxResources : engine::Resource {
    static void Describe(TypeBuilder<ToyBoxResources>& type);

    // The level is used as the index unchanged, so the first entry belongs to level 0, not level
    // 1.
    Asset<engine::Sprite> GetBoxByID(int level) const { return boxByLevel.at(level); }

    SpriteList boxByLevel;
};

// Pairs one sprite with a direction, without a choice of colour.
struct SpriteResource {
    static void Describe(TypeBuilder<SpriteResource>& type);

    SpriteDirection GetDirection() const { return direction; }
    Asset<engine::Sprite> GetSprite() const { return sprite; }

    SpriteDirection direction = SpriteDirection::Left;
    Asset<engine::Sprite> sprite;
};

struct SpriteResourceSheet {
    static void Describe(TypeBuilder<SpriteResourceSheet>& type);

    SpriteDirection GetDirection() const { return direction; }
    Asset<engine::Sprite> GetSprite(int color) const { return sprites.at(color); }

    SpriteDirection direction = SpriteDirection::Left;
    SpriteList sprites;
};

struct MaterialResourceSheet {
    static void Describe(TypeBuilder<MaterialResourceSheet>& type);

    SpriteDirection GetDirection() const { return direction; }
    // Returns a material despite its name, picked by colour like the sprites in
    // SpriteResourceSheet.
    Asset<engine::Material> GetSprite(int color) const { return materials.at(color); }

    SpriteDirection direction = SpriteDirection::Left;
    std::vector<Asset<engine::Material>> materials;
};

} // namespace Match3Engine
