#pragma once

#include "match3/board/support/Pool.h"

namespace Match3Engine::ObjectPool {

/// Fills a pool with copies of a template, each named after its group.
class PrefabCreator : public Core::ObjectPool::ICreator {
public:
    PrefabCreator(Ref<SceneObject> prototype, std::string group) : _prototype(prototype), group(std::move(group)) {}

    Ref<Core::ObjectPool::IPoolObject> Create() override;

private:
    Ref<SceneObject> _prototype;
    std::string group;
};

} // namespace Match3Engine::ObjectPool
