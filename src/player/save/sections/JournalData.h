#pragma once

#include "player/save/BaseData.h"

/// The save's record of what the journal has unlocked: story photos, friends, animal areas and photo fragments.
class JournalData : public BaseData {
public:
    struct SPhoto {
        static void Describe(engine::TypeBuilder<SPhoto>& type);

        std::string id;
        std::vector<std::string> fragments;
    };

    static void Describe(engine::TypeBuilder<JournalData>& type);

    /// Adds what the journal has unlocked since; nothing unlocked is ever dropped.
    void Update() override;
    /// Unlocks the recorded entries of a journal that has read its settings file.
    void Apply() override;

    std::vector<std::string> storyPhotos;
    std::vector<std::string> friends;
    std::vector<std::string> areas;
    std::vector<SPhoto> photos;
};
