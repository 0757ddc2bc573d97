/*
 * Runs a rack whose bottles are removed by colour index. Initialize reads the pictures from
 * `inboxStr`, claims the cells and sets the sprites. A match names its colour and an explosion
 * takes the lowest index still filled; both go through TryCrushWithColor to the Crush routine.
 * `inbox` records which bottles remain and `level` decides when the rack is finished, so the two
 * have to fall together. ExplodeAllSlots then releases the cells and destroys the rack.
 */
#include "match3/blockers/multicell/MultiBlockClearBox.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/data/Strings.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/level/FieldAssistant.h"
#include "match3/session/SessionAssistant.h"
#include <charconv>

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(MultiBlockClearBox, AreaBlock);

void MultiBlockClearBox::Describe(TypeBuilder<MultiBlockClearBox>& type)
{
    ENGINE_REQUIRED(type, inboxBottleSr, inboxBottleShadowSr, inboxBottleSp);
}

void MultiBlockClearBox::Initialize()
{
    ReadBottleList();
    AreaBlock::Initialize();
    SetInboxBottleData();
}

void MultiBlockClearBox::ReadBottleList()
{
    // These defaults stay when the list does not have exactly four parts. A negative entry is
    // logged and leaves only its own default in place: "5,-1,7,0" gives 5, 1, 7, 0.
    inbox = {0, 1, 2, 3};
    const std::vector<std::string> parts = Split(inboxStr, ',');
    if (parts.size() != BottleCount)
        return;
    for (int i = 0; i < BottleCount; ++i) {
        const std::string text = Trim(parts[i]);
        int picture = 0;
        // Parsing has to use up the whole text, so "3x", an empty part and a number too big for an
        // int all throw. The text is trimmed first because from_chars does not skip spaces.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), picture);
        // The level loader refuses such a list; one made in code is as wrong.
        if (error != std::errc() || end != text.data() + text.size())
            throw Error("bottle list \"{}\": \"{}\" is not a whole number", inboxStr, text);
        if (picture < 0)
            Log("{}box:: 关卡编辑器错误", Type().Name());
        else
            inbox[i] = picture;
    }
}

void MultiBlockClearBox::SetInboxBottleData() const
{
    for (int i = 0; i < BottleCount; ++i)
        inboxBottleSr.at(i)->sprite = ElementKit::ArtAt(inboxBottleSp, inbox[i]);
}

bool MultiBlockClearBox::ProcessMatchNear(int nearId)
{
    if (IsFourSlotsAllCoveredByHoney() || WasHitThisEvent())
        return false;
    // An id of -1 carries no colour: it is answered with true, but neither takes a bottle nor
    // marks the event as used.
    if (nearId != -1)
        TryCrushWithColor(nearId);
    return true;
}

void MultiBlockClearBox::BombExplodeInForceTryCrush()
{
    if (IsFourSlotsAllCoveredByHoney())
        return;
    if (WasHitByThisExplosion())
        return Log(" landing ufo no ----- 4 bombExplodeEventsCount = {}", bombEventCountBorn);
    Log(" landing ufo 5 bombExplodeEventsCount = {}", SessionAssistant::main->bombExplodeEventsCount);
    isExploding = false;
    // The position in `inbox` is the colour, and the value there is only a picture. With {-1, 4,
    // 2, 3} the explosion takes colour 1, not 4.
    const auto first = std::ranges::find_if(inbox, [](int picture) { return picture >= 0; });
    if (level >= 1 && first != inbox.end())
        TryCrushWithColor(static_cast<int>(first - inbox.begin()));
}

void MultiBlockClearBox::TryCrushWithColor(int crushcolor)
{
    // The index is checked before `inbox` is read with it, since a match may bring a colour this
    // rack has no bottle for.
    if (level > 0 && crushcolor >= 0 && crushcolor < BottleCount && crushcolor < std::ssize(inboxBottleSp) &&
        inbox[crushcolor] >= 0) {
        Log("st: Crush-- ribbonOfColor = false");
        StartRoutine(Crush(crushcolor));
    }
    // Noted even when no bottle was taken, so a match of the wrong colour uses up the event as
    // well.
    NoteEventAndExplosion();
}

Routine MultiBlockClearBox::Crush(int crushcolor)
{
    Log("st: Crush-- crushcolor = {}", crushcolor);
    isExploding = true;
    Shake();
    PlayInnerItemAnimation();
    // The effect and the collecting come before RemoveBottleWithColor, while the bottle's object
    // is still active.
    ElementKit::ShowEffect(*inboxBottleSr[crushcolor], fmt::format("051_ClearBoxCrush_{}", crushcolor));
    ElementKit::PlaySound("winerackcrush");
    ElementKit::ShowScore(WorldPosition(), 1, 1250);
    StartCollect(crushcolor);
    SetLevelArea(--level);
    RemoveBottleWithColor(crushcolor);
    if (level > 0) {
        co_await Seconds(0.1f);
        isExploding = false;
    } else {
        co_await ExplodeAllSlots();
    }
}

void MultiBlockClearBox::StartCollect(int bottle)
{
    ElementKit::Collect(*this, {.id = ChipType::MultiBlockClearBox, .upScale = 1, .simple = true, .childID = bottle});
}

void MultiBlockClearBox::PlayInnerItemAnimation() const
{
    for (int i = 0; i < BottleCount; ++i)
        if (inbox[i] >= 0)
            inboxBottleSr[i]->GetComponentInChildren<ClipPlayer>()->Play("InnerCocktailShake");
}

void MultiBlockClearBox::RemoveBottleWithColor(int bottle)
{
    // The -1 keeps the colour from being taken twice and leaves it out of later shakes and
    // explosion picks.
    inbox[bottle] = -1;
    inboxBottleSr[bottle]->sprite = nullptr;
    inboxBottleSr[bottle]->Owner()->SetActive(false);
    inboxBottleShadowSr.at(bottle)->Owner()->SetActive(false);
}

Routine MultiBlockClearBox::ExplodeAllSlots()
{
    // Leaves the cache before the short wait, but holds its cells until the box effect has been
    // shown.
    FieldAssistant::RemoveCachedItem(this);
    co_await Seconds(0.03f);
    ElementKit::PlaySound("winerackboxcrush");
    ElementKit::ShowEffect(*this, "051_ClearBoxCrush");
    ResetBlockArea();
    HitBowTie();
    Destroy(Owner());
}

} // namespace Match3Engine
