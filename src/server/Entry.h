#pragma once

#include "core/Basics.h"

/// Signs the player in to the phone's game services, without asking, as the first scene starts.
class Entry : public Component {
public:
    static void Describe(TypeBuilder<Entry>& type);

    void OnStart() override;
};
