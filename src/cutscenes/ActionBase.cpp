/*
 * Holds the state changes that actions share, the first steps of reading them from XML, and the
 * lookups that go through the parent stage.
 */
#include "cutscenes/ActionBase.h"

#include "content/ResourceManager.h"
#include "cutscenes/ActionStage.h"
#include "cutscenes/ActionXmlReader.h"
#include "cutscenes/IActionOwner.h"
#include "engine/reflect/TypeInfo.h"
#include "game/settings/GeneralSettings.h"

void ActionBase::Start()
{
    CurrentState = DoNotWaitForFinish ? State::RunningDetached : State::Running;
}

void ActionBase::Finish()
{
    CurrentState = State::Completed;
}

void ActionBase::ForceFinish()
{
    CurrentState = State::Completed;
    // `typeid(*this)` gives the derived action's type, so the log names the real kind.
    if (const auto settings = ResourceManager::GetGeneralSettings(); settings && settings->DebugMode())
        engine::Log("Action {} finished forcefully", engine::TypeInfo::NameOf(typeid(*this)));
}

bool ActionBase::ForceFinishWasWaiting()
{
    // Must be read first, because the forced end overwrites it with `Completed`.
    const bool waiting = CurrentState == State::Waiting;
    // Named explicitly, so that a derived `ForceFinish` may call this helper without calling
    // itself again.
    ActionBase::ForceFinish();
    return waiting;
}

void ActionBase::Create(std::shared_ptr<Quest> /*parent*/, const std::shared_ptr<ActionStage>& stage)
{
    ParentStage = stage;
    DoNotWaitForFinish = false;
}

bool ActionBase::ReadXml(const engine::XmlElement& /*subtree*/, std::shared_ptr<Quest> /*parent*/,
                         const std::shared_ptr<ActionStage>& stage)
{
    ParentStage = stage;
    return false;
}

bool ActionBase::ReadXmlFields(const engine::XmlElement& subtree, const std::shared_ptr<ActionStage>& stage,
                               ActionXmlReader& reader, bool waitFlag)
{
    // Explicit for the same reason: a derived `ReadXml` can use this helper. The base ignores the
    // parent, so null will do.
    ActionBase::ReadXml(subtree, nullptr, stage);
    if (waitFlag)
        reader.Field("donotwaitforfinish", DoNotWaitForFinish);
    return reader.Read(subtree);
}

std::shared_ptr<Quest> ActionBase::ParentQuest() const
{
    // Gives null once the stage is gone.
    const auto stage = Stage();
    return stage ? stage->ParentQuest : nullptr;
}

void ActionBase::FillCharacterName(std::string& characterName) const
{
    if (!characterName.empty())
        return;
    if (const auto stage = Stage(); stage && stage->ActionOwner)
        stage->ActionOwner->TryRenameCharacterName(characterName);
}
