/*
 * Creates the chips of the board, from plain colours to blockers and creatures, along with locks
 * and shells. GetNewRandomChip draws an id, GetNewTplChip picks the factory for it, and most
 * factories describe the request in an Order, which then creates the chip, binds it to its slot
 * and covers it. Factories with extra data write it to the chip's component and then call that
 * component's setup. Watch the slot flag: some methods take it as "set" and others as "don't set".
 */
#include "match3/level/builder/Placing.h"

#include "core/RandFuncs.h"
#include "match3/blockers/countdown/CountdownBomb.h"
#include "match3/blockers/creatures/Lizard.h"
#include "match3/blockers/pebbles/PebbleLikeJar.h"
#include "match3/blockers/pebbles/PebbleLikePig.h"
#include "match3/blockers/pebbles/PebbleLikeShell.h"
#include "match3/blockers/pebbles/PebbleLikeVase.h"
#include "match3/blockers/unicorns/Unicorn.h"
#include "match3/blockers/unicorns/UnicornClover.h"
#include "match3/board/chips/ChipBehaviour.h"
#include "match3/elements/covers/Lock.h"
#include "match3/elements/drops/JoyEgg.h"
#include "match3/elements/drops/Lamp.h"
#include "match3/elements/items/Cap.h"
#include "match3/refill/ChipSet.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/LevelLogic.h"
#include "match3/specials/chips/Firework.h"

namespace Match3Engine {
namespace {

using namespace Placing;

/// Lock powers from here on are webs.
constexpr int FirstWebPower = 10;
/// By `BombType`, for a generator that drops a random bomb.
constexpr std::array<float, 6> DroppedBombWeights{20, 15, 10, 5, 0, 2};

/// Where a factory was asked to put its chip, and what is to cover it.
struct Order {
    // Only spawns; the chip is in no slot until Bind.
    Ref<Chip> Create(const std::string& key, const std::string& name) const
    {
        return Spawn(key, name, position)->GetComponent<Chip>();
    }

    // Puts the chip into its slot if the order wants that and the slot exists. Otherwise the chip
    // comes back unbound and no error is raised, so coordinates off the board are allowed here.
    Ref<Chip> Bind(Ref<Chip> chip) const
    {
        if (const Ref<Slot> slot = board.GetSlot(x, y); slot && setSlot)
            slot->SetChip(chip);
        return chip;
    }

    // Runs after Bind in the helpers below, so covers are put on a chip that already sits in its
    // slot.
    Ref<Chip> Cover(Ref<Chip> chip) const
    {
        Placing::Cover(board, chip, x, y, lockPow, shellPow);
        return chip;
    }

    Ref<Chip> Plain(const std::string& key, const std::string& name) const { return Cover(Bind(Create(key, name))); }

    // The id is written before Bind, so the slot receives a chip that already has its colour.
    Ref<Chip> Colored(const std::string& key, const std::string& name, int color) const
    {
        const Ref<Chip> chip = Create(key, name);
        chip->id = color;
        return Cover(Bind(chip));
    }

    // `Kind` must be a component of the template named by `key`, as it is used without a check.
    // Its level is set before the slot gets the chip.
    template <class Kind>
    Ref<Chip> Layered(const std::string& key, const std::string& name, int level) const
    {
        const Ref<Chip> chip = Create(key, name);
        chip->GetComponent<Kind>()->SetLevel(level);
        return Cover(Bind(chip));
    }

    /// Lamps and milkshakes share a template.
    Ref<Chip> Carried(const std::string& name, int id) const
    {
        // The id serves twice: as the chip's id here and as the kind of its Lamp component below.
        const Ref<Chip> chip = Colored("007_LampChip", name, id);
        chip->GetComponent<Lamp>()->SetKind(id);
        return chip;
    }

    // The colour must be settled by the caller, because it goes into the name, the chip's id and
    // the component's setup alike.
    Ref<Chip> Countdown(const std::string& key, const std::string& prefix, int color) const
    {
        const Ref<Chip> chip = Colored(key, prefix + std::to_string(color), color);
        chip->GetComponent<CountdownBomb>()->SetupCountdownBomb(color);
        return chip;
    }

    FieldAssistant& board;
    int x;
    int y;
    Vec3 position;
    // With these defaults, an order given only a place and a position binds its chip and adds no
    // cover.
    int lockPow = 0;
    int shellPow = 0;
    bool setSlot = true;
};

} // namespace

// Once the level's logic reports completion, a drawn colour is replaced by a fresh one from the
// whole colour range, whatever the chip set chose. Ids from ColorCount up are kept, and without
// any logic the first draw stands.
Ref<Chip> FieldAssistant::GetNewRandomChip(int x, int y, Vec3 position, bool dontSet)
{
    int id = ChipSet::GetRandomChipId();
    if (id < ColorCount && SessionAssistant::logic && SessionAssistant::logic->IsComplete())
        id = RandFuncs::RndRange(0, ColorCount);
    return GetNewTplChip(x, y, position, id, dontSet);
}

// A negative id asks for a random one from the chip set. Colours and water go to GetNewSimpleChip;
// other ids are matched to a factory, which is called without covers.
Ref<Chip> FieldAssistant::GetNewTplChip(int x, int y, Vec3 position, int randomChipId, bool dontBindtoSlot)
{
    constexpr int AnyColor = -1;
    const int id = randomChipId < 0 ? ChipSet::GetRandomChipId() : randomChipId;
    // GetNewSimpleChip takes the flag as it comes, while the other factories expect the opposite
    // sense.
    const bool set = !dontBindtoSlot;
    if (id < ColorCount || id == ChipType::Water)
        return GetNewSimpleChip(x, y, position, id, 0, 0, dontBindtoSlot);

    switch (id) {
    case ChipType::Pebble: return GetNewPebble(x, y, position, 0, 0, set);
    case ChipType::Lamp: return GetNewLamp(x, y, position, 0, set);
    case ChipType::Firework: {
        // A firework carries two simple ids, and they are drawn independently, so they may be
        // equal.
        const int color = ChipSet::GetRandomSimpleChipId();
        return GetNewFirework(x, y, position, ChipSet::GetRandomSimpleChipId(), color, 0, 0, set);
    }
    case ChipType::Coin: return GetNewPebbleLikeCoin(x, y, position, 0, 0, set);
    // This id stands for any bomb kind: the weights decide which one is made. GetNewBomb leaves
    // its chip unbound, so an order without covers does the binding.
    case ChipType::Bomb_H:
        return Order{*this, x, y, position, 0, 0, set}.Bind(
            GetNewBomb(x, y, position, static_cast<BombType>(RandFuncs::Sample(DroppedBombWeights))));
    case ChipType::UnicornClover: return GetNewUnicornColver(x, y, position, AnyColor, 0, 0, 0, set);
    case ChipType::JoyEgg: return GetNewJoyEgg(x, y, position, AnyColor, 0, 0, set);
    case ChipType::SodaBottle: return GetNewSodaBottle(x, y, position, 0, 0, set);
    case ChipType::CountdownBomb: return GetNewCountdownBomb(x, y, position, AnyColor, 0, 0, set);
    case ChipType::ChipMilkShake: return GetNewMilkShake(x, y, position, 0, set);
    case ChipType::PebbleLikeJar: return GetNewPebbleLikeJar(x, y, position, 0, 0, set);
    case ChipType::PebbleLikePig: return GetNewPebbleLikePig(x, y, position, 0, 0, set);
    case ChipType::PebbleLikeShell: return GetNewPebbleLikeShell(x, y, position, 0, 0, set);
    case ChipType::PebbleLikeVase: return GetNewPebbleLikeVase(x, y, position, 0, 0, set);
    case ChipType::CountdownBombIcePack: return GetNewCountdownBombIcePack(x, y, position, AnyColor, 0, 0, set);
    case ChipType::JamRoll: return GetNewJamRoll(x, y, position, 0, 0, set);
    // An id without a case is logged and replaced by a simple chip, so the caller still has
    // something to fill the cell with.
    default:
        engine::Log("!!!!!!!!!!!!!!!! ============== 缺逻辑，请补齐 ============== ");
        return GetNewSimpleChip(x, y, position, ChipSet::GetRandomSimpleChipId(), 0, 0, dontBindtoSlot);
    }
}

// Colour ids are their own index into SimpleChipNames, while Water and Cap are mapped to entries 6
// and 7. Id 3 therefore uses entry 3. An index outside the table returns null before anything is
// spawned, so callers passing unchecked ids must handle that.
Ref<Chip> FieldAssistant::GetNewSimpleChip(int x, int y, Vec3 position, int id, int lockPow, int shellPow, bool dontSet)
{
    constexpr int WaterIndex = 6;
    constexpr int CapIndex = 7;
    int index = id;
    if (id == ChipType::Cap || id == ChipType::Water)
        index = id == ChipType::Cap ? CapIndex : WaterIndex;
    if (index < 0 || index >= std::ssize(Constants::SimpleChipNames)) {
        engine::Log("越界：{}", id);
        return nullptr;
    }

    // The order gets no cover powers because shell and lock are handled below, where the shell
    // also needs the id. The object is named after the id, not the index.
    const Ref<Chip> chip = Order{*this, x, y, position, 0, 0, !dontSet}.Plain(Constants::SimpleChipNames[index],
                                                                              fmt::format("Chip_{}", id));
    if (shellPow > 0)
        Freeze(chip, shellPow, id);
    // The lock goes on the slot at these coordinates, not on the chip, so it is applied even when
    // dontSet keeps the chip out of that slot.
    if (const Ref<Slot> slot = GetSlot(x, y); slot && lockPow != 0)
        LockOrRelock(*this, slot, lockPow);
    return chip;
}

// The unnamed last parameter has no effect, here or in the jar, pig, shell and vase factories
// below.
Ref<Chip> FieldAssistant::GetNewPebble(int x, int y, Vec3 position, int lockPow, int shellPow, bool setSlot, int)
{
    return Order{*this, x, y, position, lockPow, shellPow, setSlot}.Plain("006_PebbleChip", "PebbleChip");
}

// The jar starts at level 2, set before it enters the slot. The three factories after it work
// alike with their own component and level: 1 for the pig, 3 for the shell and 2 for the vase.
Ref<Chip> FieldAssistant::GetNewPebbleLikeJar(int x, int y, Vec3 position, int lockPow, int shellPow, bool setSlot, int)
{
    return Order{*this, x, y, position, lockPow, shellPow, setSlot}.Layered<PebbleLikeJar>("055_PebbleLikeJarChip",
                                                                                           "055_Jar", 2);
}

Ref<Chip> FieldAssistant::GetNewPebbleLikePig(int x, int y, Vec3 position, int lockPow, int shellPow, bool setSlot, int)
{
    return Order{*this, x, y, position, lockPow, shellPow, setSlot}.Layered<PebbleLikePig>("057_PebbleLikePig",
                                                                                           "057_Pig", 1);
}

Ref<Chip> FieldAssistant::GetNewPebbleLikeShell(int x, int y, Vec3 position, int lockPow, int shellPow, bool setSlot,
                                                int)
{
    return Order{*this, x, y, position, lockPow, shellPow, setSlot}.Layered<PebbleLikeShell>("059_PebbleLikeShell",
                                                                                             "059_Shell", 3);
}

Ref<Chip> FieldAssistant::GetNewPebbleLikeVase(int x, int y, Vec3 position, int lockPow, int shellPow, bool setSlot,
                                               int)
{
    return Order{*this, x, y, position, lockPow, shellPow, setSlot}.Layered<PebbleLikeVase>("061_PebbleLikeVase",
                                                                                            "061_Vase", 2);
}

Ref<Chip> FieldAssistant::GetNewPebbleLikeCoin(int x, int y, Vec3 position, int lockPow, int shellPow, bool setSlot)
{
    return Order{*this, x, y, position, lockPow, shellPow, setSlot}.Plain("014_PebbleLikeCoinChip", "014_Coin");
}

Ref<Chip> FieldAssistant::GetNewJamRoll(int x, int y, Vec3 position, int lockPow, int shellPow, bool setSlot)
{
    return Order{*this, x, y, position, lockPow, shellPow, setSlot}.Plain("1003_JamRoll", "1003_JamRoll");
}

Ref<Chip> FieldAssistant::GetNewSodaBottle(int x, int y, Vec3 position, int lockPow, int shellPow, bool setSlot)
{
    return Order{*this, x, y, position, lockPow, shellPow, setSlot}.Plain("SodaBottle", "SodaBottle");
}

// Takes no shell power and orders none, so a lamp can be locked but not shelled from here. The
// same holds for GetNewMilkShake.
Ref<Chip> FieldAssistant::GetNewLamp(int x, int y, Vec3 position, int lockPow, bool setSlot)
{
    return Order{*this, x, y, position, lockPow, 0, setSlot}.Carried("007_LampChip", ChipType::Lamp);
}

// Differs from a lamp in its object name and in the ChipMilkShake id, which Carried also stores as
// the kind.
Ref<Chip> FieldAssistant::GetNewMilkShake(int x, int y, Vec3 position, int lockPow, bool setSlot)
{
    return Order{*this, x, y, position, lockPow, 0, setSlot}.Carried("007_Lamp", ChipType::ChipMilkShake);
}

Ref<Chip> FieldAssistant::GetNewCap(int x, int y, Vec3 position, int movesCount, int lockPow, int shellPow,
                                    bool setSlot)
{
    const Ref<Chip> chip = Order{*this, x, y, position, lockPow, shellPow, setSlot}.Plain(Constants::CAP, "Cap");
    const Ref<Cap> cap = chip->GetComponent<Cap>();
    // The count must be in place before Initialize. By then the cap is already bound and covered.
    cap->MovesCount = movesCount;
    cap->Initialize();
    return chip;
}

Ref<Chip> FieldAssistant::GetNewUnicornColver(int x, int y, Vec3 position, int color, int cloverCount, int lockPow,
                                              int shellPow, bool setSlot)
{
    const Ref<Chip> chip = Order{*this, x, y, position, lockPow, shellPow, setSlot}.Colored(
        "UnicornClover", "UnicornClover", ColorOrRandom(color));
    const Ref<UnicornClover> clover = chip->GetComponent<UnicornClover>();
    clover->CloverCount = cloverCount;
    clover->Initialize();
    return chip;
}

Ref<Chip> FieldAssistant::GetNewJoyEgg(int x, int y, Vec3 position, int color, int lockPow, int shellPow, bool setSlot)
{
    // Settled once up front, because name, id and setup all use it; separate random picks could
    // leave the egg with colours that disagree.
    color = ColorOrRandom(color);
    const Ref<Chip> chip = Order{*this, x, y, position, lockPow, shellPow, setSlot}.Colored(
        "JoyEgg", fmt::format("JoyEgg_{}", color), color);
    chip->GetComponent<JoyEgg>()->SetupJoyEgg(color);
    return chip;
}

Ref<Chip> FieldAssistant::GetNewCountdownBomb(int x, int y, Vec3 position, int color, int lockPow, int shellPow,
                                              bool setSlot)
{
    return Order{*this, x, y, position, lockPow, shellPow, setSlot}.Countdown("47CountdownBomb", "047CountdownBomb_",
                                                                              ColorOrRandom(color));
}

// The unnamed parameter is the shell power, which is ignored: the order always gets 0. The
// template key doubles as the name prefix, so colour 3 gives "1002_CountdownBombIcePack3".
Ref<Chip> FieldAssistant::GetNewCountdownBombIcePack(int x, int y, Vec3 position, int color, int lockPow, int,
                                                     bool setSlot)
{
    constexpr char Key[] = "1002_CountdownBombIcePack";
    return Order{*this, x, y, position, lockPow, 0, setSlot}.Countdown(Key, Key, ColorOrRandom(color));
}

// Takes the order's steps one by one instead of using Plain, so that the firework is initialised
// after it is bound but before it is covered.
Ref<Chip> FieldAssistant::GetNewFirework(int x, int y, Vec3 position, int id, int colorId, int lockPow, int shellPow,
                                         bool setSlot)
{
    const Order order{*this, x, y, position, lockPow, shellPow, setSlot};
    const Ref<Chip> chip = order.Create(Constants::FIREWORK, "Firework");
    // Parents the chip to the slot object whenever the slot exists, even if setSlot is false and
    // Bind then leaves the slot alone.
    if (const Ref<Slot> slot = GetSlot(x, y))
        chip->Owner()->SetParent(slot->Owner());
    const Ref<Firework> firework = order.Bind(chip)->GetComponent<Firework>();
    firework->Id = id;
    firework->colorId = ColorOrRandom(colorId);
    firework->Initialize(y);
    return order.Cover(chip);
}

Ref<Chip> FieldAssistant::GetNewEmptyChip(int x, int y, Vec3 position)
{
    return Order{*this, x, y, position}.Plain(Constants::EMPTY_CHIP, "EmptyChip");
}

Ref<Chip> FieldAssistant::GetNewSwapRocket(int x, int y, Vec3 position)
{
    return Order{*this, x, y, position}.Plain(Constants::SWAPROCKET, "SwapRocket");
}

// The lizard is set up before it enters the slot. There is no cover step, as the order has no lock
// or shell power.
Ref<Chip> FieldAssistant::GetNewLizard(int x, int y, Vec3 position, int id)
{
    engine::Log("st: GetNewLizard");
    const Order order{*this, x, y, position};
    const Ref<Chip> chip = order.Create("Lizard0", fmt::format("Lizard_{}", id));
    chip->GetComponent<Lizard>()->SetupLizard(id);
    return order.Bind(chip);
}

Ref<Chip> FieldAssistant::GetNewStoneGolem(int x, int y, Vec3 position, int)
{
    engine::Log("st: GetNewStoneGolem");
    return Order{*this, x, y, position}.Plain("StoneGolem11", "StoneGolem11");
}

// The slot must exist: it is used unchecked, although Bind would tolerate a missing one. The slot
// ends up holding this object twice, as its chip and as its unicorn, and the link between unicorn
// and slot is made only after Initialize.
Ref<Chip> FieldAssistant::GetNewUnicorn(int x, int y, Vec3 position, int id)
{
    engine::Log("st: GetNewUnicorn id=19");
    const Ref<Chip> chip = Order{*this, x, y, position}.Plain("Unicorn", fmt::format("Unicorn_{}", id));
    const Ref<Unicorn> unicorn = chip->GetComponent<Unicorn>();
    unicorn->Initialize();
    unicorn->slot = GetSlot(x, y);
    unicorn->slot->SetUnicorn(unicorn);
    return chip;
}

// One number encodes kind, strength and orientation. Its size picks a lock or a web, and webs
// count from FirstWebPower: 3 is a lock of power 3, 10 a web of power 1 and 12 a web of power 3. A
// value below 1 flips the result, so -12 is a flipped web of power 3. The slot must exist.
Ref<Lock> FieldAssistant::GetNewLock(int x, int y, Vec3 position, int lockPow)
{
    const Ref<Slot> slot = GetSlot(x, y);
    const int power = std::abs(lockPow);
    const bool isWeb = power >= FirstWebPower;
    const char* key = isWeb ? Constants::WEB_LOCK : Constants::LOCK;
    const Ref<Lock> lock = Place<Lock>(slot, key, NameAt(key, *slot));
    lock->SetWorldPosition(position);
    lock->power = isWeb ? power - FirstWebPower + 1 : power;
    lock->isLockFlipped = lockPow < 1;
    // The slot gets the lock once power and flip are set, and Initialize runs last.
    slot->SetLock(lock);
    lock->Initialize();
    return lock;
}

// Covers an existing chip. The lock needs a slot, so a chip outside any slot gets its shell only.
// Unlike in the factories, a negative lock power does nothing here.
void FieldAssistant::SetShell(Ref<Chip> chip, int shellPow, int lockPow)
{
    if (shellPow >= 1)
        Freeze(chip, shellPow);
    if (const Ref<Slot> slot = chip->GetSlot(); slot && lockPow >= 1)
        GetNewLock(slot->x, slot->y, slot->WorldPosition(), lockPow);
}

} // namespace Match3Engine
