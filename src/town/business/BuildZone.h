#pragma once

#include "core/Basics.h"
#include "town/business/BusinessItem.h"

class GeneratedMesh;

/// A place on the town map where one business of its size may stand. It lists itself with the build manager while
/// it is enabled, and shows its diamond on the ground while a business is being placed.
class BuildZone : public Component {
public:
    static constexpr Color whiteMesh = Color::FromBytes(90, 90, 90, 90);
    static constexpr Color greenMesh = Color::FromBytes(0, 90, 0, 100);
    static constexpr Color redMesh = Color::FromBytes(100, 0, 0, 120);

    static void Describe(TypeBuilder<BuildZone>& type);

    /// White, and hidden.
    void SetDefault();
    void SetGreen();
    void SetRed();
    void SetWhite();

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    int id = 0;
    Business::BusinessItem::BuildType type = Business::BusinessItem::BuildType::Big;
    bool empty = true;
    Ref<GeneratedMesh> mesh;
    /// Its world position, taken at start.
    Vec3 pos{0};

private:
    void ShowMesh(Color color);
    void AddToManager();

    bool m_inList = false;
};
