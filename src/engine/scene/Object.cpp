/*
 * Gives each object a slot in a table together with a generation number, and lets references find
 * it through that pair instead of a pointer. The constructor takes a slot and the destructor gives
 * it back with a raised generation, so that older references stop matching. Destruction and
 * release are separate: a destroyed object still answers `Remains`, while `Live` hides it.
 */
#include "engine/scene/Object.h"

#include "engine/base/Log.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

// Slot 0 stays empty, so that an empty reference needs no special case. Never destroyed, as statics may hold
// references.
[[gnu::init_priority(101)]] [[clang::no_destroy]] std::vector<Slot> slots(1);
[[clang::no_destroy]] std::vector<std::uint32_t> freeSlots;
std::uint64_t lastSerial = 0;

} // namespace

ObjectRef::ObjectRef(const Object* object)
{
    if (object)
        *this = object->identity;
}

Object* ObjectRef::Remains() const
{
    const Slot& slot = slots[index];
    return slot.generation == generation ? slot.object : nullptr;
}

Object* ObjectRef::Live() const
{
    Object* object = Remains();
    return object && !object->destroyed ? object : nullptr;
}

Object& ObjectRef::Require() const
{
    if (Object* object = Remains())
        return *object;
    throw Error(IsSet() ? "a reference to a released object was used" : "an empty reference was used");
}

Object::Object() : serial(++lastSerial)
{
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    identity.index = freeSlots.back();
    freeSlots.pop_back();
    slots[identity.index].object = this;
    identity.generation = slots[identity.index].generation;
}

Object::~Object()
{
    // If slot 5 was at generation 2, it is now at 3: references holding 2 get null from `Remains`,
    // also once another object sits in slot 5.
    slots[identity.index] = {nullptr, identity.generation + 1};
    freeSlots.push_back(identity.index);
}

Pin::Pin(ObjectRef object) : object(object)
{
    if (Object* pinned = object.Remains())
        ++pinned->pinCount;
}

// The old pin leaves with `other`, whose destructor lowers its count.
Pin& Pin::operator=(Pin other)
{
    std::swap(object, other.object);
    return *this;
}

Pin::~Pin()
{
    if (Object* pinned = object.Remains())
        --pinned->pinCount;
}

void Destroy(ObjectRef object, float delay)
{
    Lifecycle::DestroyLater(object, delay);
}
void Destroy(const Object* object, float delay)
{
    Destroy(ObjectRef(object), delay);
}

void DestroyImmediately(ObjectRef object)
{
    if (object)
        Lifecycle::DestroyNow(*object.Live());
}

void ReleaseTombstones()
{
    Lifecycle::releaseWanted = true;
}
size_t ObjectCount()
{
    // Slot 0 is not counted: 10 slots with 3 free make 6 objects.
    return slots.size() - 1 - freeSlots.size();
}

bool TypeFilter::Accepts(Object& object) const
{
    // The type decides the answer, so `test` runs once per type; -1 marks a type not yet tested.
    const size_t index = object.Type().Index();
    if (index >= answers.size())
        answers.resize(index + 1, -1);
    if (answers[index] < 0)
        answers[index] = test(object);
    return answers[index];
}

std::string TypeFilter::Name() const
{
    return TypeInfo::NameOf(type);
}

} // namespace engine
