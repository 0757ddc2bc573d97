#pragma once

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"

/// Shows a letter of the story in "MailPopup" and goes on at once.
class ActionShowMailPopup : public ActionBase {
public:
    void Start() override;
    void ForceFinish() override;
    void ShowWindow();

    std::string mailName;
};

/// Puts a letter of the story into the player's inbox, at its end, normal or forced.
class ActionAddMailNode : public ActionBase {
public:
    void Start() override;
    void Finish() override;
    void ForceFinish() override;
    void AddMail();

    std::string mailName;
};

/// An older form of the inbox step, which does nothing of its own; no node makes it.
class ActionAddMail : public ActionBase {};

/// "showmail": a stored `ActionShowMailPopup`.
class ShowMailNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<ShowMailNode>& type);

    std::string Type() const override { return "showmail"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::string mailName;
};

/// "addmail": a stored `ActionAddMailNode`.
class AddMailNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<AddMailNode>& type);

    std::string Type() const override { return "addmail"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::string mailName;
};
