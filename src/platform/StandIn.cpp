/*
 * Keeps answers sorted by the time they fall due on the unscaled clock. The Input phase runs those
 * that are due, and Shutdown drops the rest without running them.
 */
#include "platform/StandIn.h"

#include "engine/base/Log.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"
#include <map>

namespace platform {

using namespace engine;

namespace {

std::multimap<double, std::function<void()>> answersByTime;

void DeliverAnswers()
{
    // The strict comparison holds an answer of 0 seconds back until the clock has moved on.
    while (!answersByTime.empty() && answersByTime.begin()->first < Time::UnscaledNow())
        Guarded(answersByTime.extract(answersByTime.begin()).mapped());
}

const FrameHook deliver(Phase::Input, DeliverAnswers);
const FrameHook forget(Phase::Shutdown, [] { answersByTime.clear(); });

} // namespace

void AnswerLater(std::function<void()> answer, double seconds)
{
    answersByTime.emplace(Time::UnscaledNow() + seconds, std::move(answer));
}

} // namespace platform
