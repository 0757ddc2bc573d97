#pragma once

#include "core/Basics.h"
#include "match3/session/rules/CollectingTask.h"
#include "ui/UiFwd.h"

class UICollectTaskInfo;

/// The steps that the windows at a level's end have in common.
namespace LevelEnding {

using Goals = std::vector<Match3Engine::TaskPtr>;
/// A picture for each difficulty.
using Dress = std::vector<Asset<engine::Sprite>>;

/// Why a level ended unwon, as the analytics count it.
enum class Exit { Quit = 1, Failed = 4 };

/// Of the level being played: 0, 1 for a hard one, 2 for the hardest.
int Difficulty();
/// Whether the player has a heart, or needs none.
bool CanPlayAgain();
/// Whether giving the level up takes a heart: not while unlimited lives run.
bool CostsLife();
/// What the windows say that giving up costs in lives.
std::string LifeCostText();
/// Whether levels of the current track go by a plain number, not by their step in a series.
bool IsNumberedTrack();

/// Ends the session as lost, which costs a heart.
void Lose(Exit exit);
void OpenTryAgain(const Goals& goals = {});
/// Lets the music play or rest as the player has set it.
void RestoreMusic();
void ShowWallet();

/// Replaces the container's rows by one for each goal, which `show` gives its numbers.
void ListGoals(Ref<SceneObject> container, Ref<SceneObject> row, const Goals& goals,
               const std::function<void(UICollectTaskInfo&, const Match3Engine::CollectingTask&)>& show);
/// With what was collected and what was needed.
void ListGoals(Ref<SceneObject> container, Ref<SceneObject> row, const Goals& goals);

} // namespace LevelEnding
