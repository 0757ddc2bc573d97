// The two registries that find packs by name. A lookup gives null for an unknown name; the first one throws if two
// packs share a name.
#pragma once

#include "engine/assets/Assets.h"

#include <map>

class BasePack;
class GiftsInBoxPack;

class AllGiftsPacks : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<AllGiftsPacks>& type);

    engine::Asset<BasePack> GetPack(const std::string& key);

    std::vector<engine::Asset<BasePack>> giftsPacks;

private:
    std::map<std::string, engine::Asset<BasePack>> gifts;
};

class AllScrapsGiftsPacks : public engine::Resource {
public:
    static void Describe(engine::TypeBuilder<AllScrapsGiftsPacks>& type);

    engine::Asset<GiftsInBoxPack> GetPack(const std::string& key);

    std::vector<engine::Asset<GiftsInBoxPack>> giftsPacks;

private:
    std::map<std::string, engine::Asset<GiftsInBoxPack>> gifts;
};
