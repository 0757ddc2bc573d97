#pragma once

#include "match3/blockers/Block.h"

namespace engine {
class ClipPlayer;
} // namespace engine

namespace Match3Engine {

/// Sends a letter with every hit until its goal closes it. Its `level` is the letters still expected of it.
class Mailbox : public Block {
public:
    static void Describe(TypeBuilder<Mailbox>& type);

    void Initialize() override;
    void BombExplodeInForceTryCrush() override;
    void TryCrush() override;
    void CloseMailbox();

    bool IsClosed = false;
    /// Nothing sets these yet; a mailbox that is going or busy would refuse hits while they hold.
    bool isDestroying = false;
    bool isCrushing = false;

private:
    bool RefusesHit(bool whileCrushing) const;
    Routine NuggetCrushing();
    void StartCollect();

    Ref<engine::ClipPlayer> _animation;
    Ref<SceneObject> fxObj, mailboxFrontObj, mailboxClosedObj;
};

/// Marks a flying letter.
class MailboxCollect : public Component {};

} // namespace Match3Engine
