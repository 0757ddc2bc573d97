#pragma once

#include "core/Basics.h"

namespace Passers {
class PassersData;
class PassersDataBase;
} // namespace Passers

/// Puts the town's birds in the sky once, as many as its database allows at most; they are not replaced.
class BirdsController : public Component {
public:
    static void Describe(TypeBuilder<BirdsController>& type);

    void OnStart() override;

    int CurrentCount() const { return currentCount; }

    /// The passers database asset of the birds.
    std::string dataBaseName;

private:
    void SpawnBird(Passers::PassersData& kind);

    Asset<Passers::PassersDataBase> dataBase;
    int currentCount = 0;
};
