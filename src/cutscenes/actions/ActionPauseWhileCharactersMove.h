#pragma once

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"

#include <vector>

class BaseCharacter;

/// Waits until the named town characters all stand still.
class ActionPauseWhileCharactersMove : public ActionBase {
public:
    void Start() override;
    void Update() override;
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Finish() override;

    std::vector<std::string> CharactersNames;

private:
    /// Those of the names that are in the town when it starts, in order.
    std::vector<engine::Ref<BaseCharacter>> _characters;
};

/// "pausewhilecharactersmove": a stored `ActionPauseWhileCharactersMove`.
class PauseWhileCharactersMoveNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<PauseWhileCharactersMoveNode>& type);

    std::string Type() const override { return "pausewhilecharactersmove"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::vector<std::string> CharactersNames;
};
