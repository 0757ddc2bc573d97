// The claims of the tournaments' rewards. A claim stays in the save from its sending until its reward is paid, and the
// reward is marked paid in the save that pays it: a game closed during a claim, or an answer that never came, claims
// again and gets the same grant back, and each tournament pays once.
#pragma once

#include "core/Basics.h"
#include "player/ProgressData.h"
#include "server/records/FeatureRecords.h"

#include <functional>
#include <optional>
#include <string>

namespace TournamentClaims {

using Answer = std::function<void(const RemoteTriggerResponse&)>;

/// The tournament of a check's or claim's `tagstring`, without group, clan or place.
std::string TournamentOf(const std::string& tag);

/// Keeps the claim in the save and sends it. A server that has forgotten the session gets a new login, and the claim
/// is sent once more. False when nothing could be sent; the claim stays kept. An empty tournament is not kept.
bool Send(RemoteTriggerType kind, const std::string& tournament, int place, Answer answer);

enum class Outcome {
    /// No answer, or a broken one: the claim stays kept and is offered again.
    Unanswered,
    /// The server grants nothing: the claim is let go.
    Refused,
    /// Granted and not yet paid: the caller pays it and marks it paid in the same save.
    Pay,
    /// Granted again, and paid already.
    PaidAlready,
};

struct Settled {
    Outcome outcome = Outcome::Unanswered;
    std::string tournament;
    /// The place that the server granted, counted from 1.
    int place = -1;
};

/// What a claim's answer means for the kept claims.
Settled Settle(RemoteTriggerType kind, const RemoteTriggerResponse& response);

bool IsPaid(const std::string& tournament);
/// Marks the reward paid and lets its claim go; the caller saves, with the payment.
void MarkPaid(const std::string& tournament);
/// Marks the reward paid and saves, for a place that pays nothing.
void MarkPaidAndSave(const std::string& tournament);

/// The kept claim of a kind that waits for its reward.
std::optional<ProgressData::TourClaim> Open(RemoteTriggerType kind);

/// Sends again the kept claim of a kind whose tournament the check no longer tells of: the server granted it, and its
/// answer was lost. The window's `sent` holds the claim sent in this run, so that later checks do not send it twice;
/// `pay` gets the tournament and the place of a grant not yet paid.
template <class Window>
void Resume(RemoteTriggerType kind, const std::string& checkedTag, Ref<Window> window, std::string Window::* sent,
            void (Window::*pay)(const std::string&, int))
{
    const auto open = Open(kind);
    if (!window || !open || open->tournament == TournamentOf(checkedTag) || open->tournament == (*window).*sent)
        return;
    (*window).*sent = open->tournament;
    Send(kind, open->tournament, open->place,
         [kind, window, sent, pay, place = open->place](const RemoteTriggerResponse& response) {
             const Settled settled = Settle(kind, response);
             if (!window)
                 return;
             if (settled.outcome == Outcome::Pay)
                 ((*window).*pay)(settled.tournament, place);
             else if (settled.outcome == Outcome::Unanswered)
                 ((*window).*sent).clear();
         });
}

} // namespace TournamentClaims
