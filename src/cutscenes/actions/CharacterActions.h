// The actions that put town characters on the stage, take them off, turn them and dress them.
#pragma once

#include "core/Basics.h"
#include "cutscenes/ActionBase.h"
#include "cutscenes/ActionNode.h"
#include "cutscenes/SkinQuestData.h"

#include <vector>

class SpawnBox;

/// Places a story character: the one registered under the template's name moves there, or one is made from its
/// template. It then stands under the cutscene's control (its idle life paused) and is recorded for the save.
class ActionAddCharacter : public ActionBase {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;
    /// A skipped step still places the character.
    void ForceFinish() override;
    void AddCharacter();

    /// Empty: the template has the character's name.
    std::string characterPrefabName;
    std::string characterName;
    Vec3 characterPosition{0};
    bool applyStartDirection = false;
    int startDirection = -1;
    bool immediate = false;
};

/// The same placing; no node makes it.
class ActionUnlockNPC : public ActionAddCharacter {};

/// Places a character out of a box whose opening clip says when it steps out; it waits for that moment.
class ActionAddCharacterWithBox : public ActionBase {
public:
    void Start() override;
    /// Places the character at once; the box, if any, opens on.
    void ForceFinish() override;
    /// A box that is gone before it has opened lets the character step in at once.
    void Update() override;
    void AddBox();
    void AddCharacter();

    std::string characterPrefabName;
    std::string characterName;
    Vec3 characterPosition{0};
    /// The box's turn and the character's facing; -1 keeps both.
    int direction = -1;
    std::string boxName;

private:
    Ref<SpawnBox> spawnBox;
    /// Whether a box is on its way, so that one that vanishes can be told from none.
    bool boxMade = false;
    /// The character steps in once, whichever of the box, a forced end or a vanished box comes first.
    bool placed = false;
};

struct RemoveCharacterFields {
    /// Empty in a character's idle stage: that character.
    std::string characterName;
};

/// Takes a character out of the town and out of the save.
class ActionRemoveCharacter : public ActionBase, public RemoveCharacterFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;
    /// Removes it at the end of the frame.
    void ForceFinish() override;
    void RemoveCharacter();
};

struct SetDirectionFields {
    std::string characterName;
    int direction = 0;
    bool immediate = false;
};

/// Turns a character to a facing.
class ActionSetDirection : public ActionBase, public SetDirectionFields {
public:
    bool ReadXml(const engine::XmlElement& subtree, std::shared_ptr<Quest> parent,
                 const std::shared_ptr<ActionStage>& stage) override;
    void Start() override;
    void ForceFinish() override;
    void RotateCharacter();
};

struct CharacterSkinFields {
    std::string characterName;
    std::string skinName;
};

/// Dresses a character in a skin.
class ActionChangeCharacterSkin : public ActionBase, public CharacterSkinFields {
public:
    void Start() override;
    void Finish() override;
    void ForceFinish() override;
    void ChangeSkin();
};

struct SkinByQuestFields {
    std::vector<SkinQuestData> skinDatas;
};

/// Dresses characters by the quests done: for each row whose quest is complete, its skin; the last such row of a
/// character decides.
class ActionSetSkinByQuests : public ActionBase, public SkinByQuestFields {
public:
    void Start() override;
    void ForceFinish() override;
};

/// "addcharacter": a stored `ActionAddCharacter`, at (`positionx`, `positionUp`, `positiony`).
class AddCharacterNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<AddCharacterNode>& type);

    std::string Type() const override { return "addcharacter"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::string characterPrefabName;
    std::string characterName;
    float positionx = 0;
    float positiony = 0;
    float positionUp = 0;
    bool applyStartDirection = false;
    int startDirection = 0;
    bool immediate = false;
};

/// "addcharacterwithbox": a stored `ActionAddCharacterWithBox`.
class AddCharacterWithBoxNode : public ActionNode {
public:
    static void Describe(engine::TypeBuilder<AddCharacterWithBoxNode>& type);

    std::string Type() const override { return "addcharacterwithbox"; }
    std::shared_ptr<ActionBase> GetAction(const std::shared_ptr<ActionStage>& parentStage) const override;

    std::string characterPrefabName;
    std::string boxName;
    std::string characterName;
    int direction = 0;
    float positionx = 0;
    float positiony = 0;
    float positionUp = 0;
};

/// "removecharacter": a stored `ActionRemoveCharacter`.
class RemoveCharacterNode : public StoredAction<ActionRemoveCharacter, RemoveCharacterFields> {
public:
    static void Describe(engine::TypeBuilder<RemoveCharacterNode>& type);

    std::string Type() const override { return "removecharacter"; }
};

/// "setdirection": a stored `ActionSetDirection`.
class SetDirectionNode : public StoredAction<ActionSetDirection, SetDirectionFields> {
public:
    static void Describe(engine::TypeBuilder<SetDirectionNode>& type);

    std::string Type() const override { return "setdirection"; }
};

/// A stored `ActionChangeCharacterSkin`; its kind word is "addcharacter". It does not pass `DoNotWaitForFinish` on.
class CharacterChangeSkinNode : public StoredAction<ActionChangeCharacterSkin, CharacterSkinFields, ActionNode, false> {
public:
    static void Describe(engine::TypeBuilder<CharacterChangeSkinNode>& type);

    std::string Type() const override { return "addcharacter"; }
};

/// A stored `ActionSetSkinByQuests`, with no kind word of its own.
class SetSkinByQuestNode : public StoredAction<ActionSetSkinByQuests, SkinByQuestFields> {
public:
    static void Describe(engine::TypeBuilder<SetSkinByQuestNode>& type);
};
