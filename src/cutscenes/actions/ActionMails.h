#pragma once

#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"

struct MailFields {
    std::string mailName;
};

/// Shows a letter of the story in "MailPopup" and goes on at once.
class ActionShowMailPopup : public ActionBase, public MailFields {
public:
    void Start() override;
    void ForceFinish() override;
    void ShowWindow();
};

/// Puts a letter of the story into the player's inbox, at its end, normal or forced.
class ActionAddMailNode : public ActionBase, public MailFields {
public:
    void Start() override;
    void Finish() override;
    void ForceFinish() override;
    void AddMail();
};

/// An older form of the inbox step, which does nothing of its own; no node makes it.
class ActionAddMail : public ActionBase {};

/// "showmail": a stored `ActionShowMailPopup`.
class ShowMailNode : public StoredAction<ActionShowMailPopup, MailFields> {
public:
    static void Describe(engine::TypeBuilder<ShowMailNode>& type);

    std::string Type() const override { return "showmail"; }
};

/// "addmail": a stored `ActionAddMailNode`.
class AddMailNode : public StoredAction<ActionAddMailNode, MailFields> {
public:
    static void Describe(engine::TypeBuilder<AddMailNode>& type);

    std::string Type() const override { return "addmail"; }
};
