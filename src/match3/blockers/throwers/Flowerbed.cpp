/*
 * Binds a fruit tree to one of two throwing strategies and draws it in the colour of its `id`.
 * `OnCreate` makes the strategy from `typeFlowerbed`, so it must run before `Initialize`, which
 * rejects a tree without one. Hits accepted by the base class reach the strategy through
 * `PassHitOn`, and the strategy plays its animations on the tree by number.
 */
#include "match3/blockers/throwers/Flowerbed.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/blockers/throwers/ActiveRopesImpl.h"
#include "match3/blockers/throwers/DisActiveRopesImpl.h"
#include "match3/board/ChipType.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(Flowerbed, ThrowingBlock);

void Flowerbed::Describe(TypeBuilder<Flowerbed>& type)
{
    ENGINE_FIELDS(type, typeFlowerbed);
    ENGINE_REQUIRED(type, TreeSpriteEmpty);
}

std::shared_ptr<IFlowerbedImpl> Flowerbed::GetImpl(int implType)
{
    switch (static_cast<TypeFlowerBed>(implType)) {
    case TypeFlowerBed::DisActiveRopes: return std::make_shared<DisActiveRopesImpl>();
    case TypeFlowerBed::ActiveRopes: return std::make_shared<ActiveRopesImpl>();
    }
    // A number outside the enum ends up here, and `Initialize` then throws.
    return nullptr;
}

void Flowerbed::OnCreate()
{
    ThrowingBlock::OnCreate();
    _impl = GetImpl(static_cast<int>(typeFlowerbed));
    TreeSpriteEmpty->Owner()->SetActive(false);
}

void Flowerbed::OnDestroy()
{
    ThrowingBlock::OnDestroy();
    _impl = nullptr;
}

void Flowerbed::Initialize()
{
    if (!_impl)
        throw Error("a flowerbed has the unknown type {}", static_cast<int>(typeFlowerbed));
    // It must throw the fruit that it shows.
    if (!IsSimpleColor(id))
        id = ChipType::ChipRed;
    ThrowingBlock::Initialize();
    // Set only now, since the skin follows from `id`, which may just have been replaced by red.
    ChipSkeleton->SetSkin(GetTreeSkin());
    _impl->Initialize(this);
}

void Flowerbed::PlaySkeletonAnim(int aniType)
{
    // The strategies' codes index this table: 5 to 7 are the growth steps after a hit, and 8 is
    // the throw.
    static constexpr std::array names{"caketree_0", "caketree_1", "caketree_2", "caketree_3", "caketree_0",
                                      "grow_1-2",   "grow_2-3",   "grow_3-4",   "grow_4-5"};
    ChipSkeleton->SetSkin(GetTreeSkin());
    // A code outside 0 to 8 plays the first animation.
    ElementKit::PlaySkeleton(ChipSkeleton, names[aniType >= 0 && aniType < std::ssize(names) ? aniType : 0]);
}

std::string Flowerbed::GetTreeSkin() const
{
    // Ordered by colour id; with six entries, the ids that `IsSimpleColor` accepts must stay
    // within 0 to 5.
    static constexpr std::array skins{"Red", "Green", "Blue", "Yellow", "Purple", "Cyan"};
    return skins[IsSimpleColor(id) ? id : 0];
}

} // namespace Match3Engine
