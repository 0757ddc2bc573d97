#pragma once

#include "quests/QuestPack.h"

/// The quest pack of one animal area of the town.
class AnimalAreaPack : public BaseQuestPack, public std::enable_shared_from_this<AnimalAreaPack> {
public:
    void ReadXml(const engine::XmlElement& element) override;
    /// The `quest` elements of its `quests` sections.
    void ReadQuests(const engine::XmlElement& element) override;
};
