/*
 * Finds packs by name through a map that is filled from the list on the first lookup and kept for
 * later ones. Both registries share one template and differ in the kind of pack and the member
 * that names it. Once the map is filled, later additions to giftsPacks are not seen.
 */
#include "player/gifts/AllGiftsPacks.h"

#include "engine/reflect/Describe.h"
#include "player/gifts/GiftsInBoxPack.h"
#include "player/gifts/GiftsPack.h"

using namespace engine;

ENGINE_TYPE(AllGiftsPacks, Resource);
ENGINE_TYPE(AllScrapsGiftsPacks, Resource);

namespace {

template <class Pack>
Asset<Pack> FindPack(std::map<std::string, Asset<Pack>>& index, const std::vector<Asset<Pack>>& packs,
                     std::string Pack::* name, const std::string& key)
{
    if (index.empty()) {
        for (const Asset<Pack>& pack : packs) {
            if (!index.emplace((*pack).*name, pack).second)
                throw Error("two gift packs are named {}", (*pack).*name);
        }
    }
    // find() leaves the map unchanged for an unknown key, where operator[] would add a null entry
    // under it.
    const auto found = index.find(key);
    return found != index.end() ? found->second : nullptr;
}

} // namespace

void AllGiftsPacks::Describe(engine::TypeBuilder<AllGiftsPacks>& type)
{
    ENGINE_FIELDS(type, giftsPacks);
}

Asset<BasePack> AllGiftsPacks::GetPack(const std::string& key)
{
    return FindPack(gifts, giftsPacks, &BasePack::giftsName, key);
}

void AllScrapsGiftsPacks::Describe(engine::TypeBuilder<AllScrapsGiftsPacks>& type)
{
    ENGINE_FIELDS(type, giftsPacks);
}

Asset<GiftsInBoxPack> AllScrapsGiftsPacks::GetPack(const std::string& key)
{
    return FindPack(gifts, giftsPacks, &GiftsInBoxPack::packName, key);
}
