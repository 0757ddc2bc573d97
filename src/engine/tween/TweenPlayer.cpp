#include "engine/tween/TweenPlayer.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tweens.h"

namespace engine {

ENGINE_TYPE(TweenPlayer, Component);

void TweenPlayer::Describe(TypeBuilder<TweenPlayer>& type)
{
    ENGINE_REQUIRED(type, property);
    ENGINE_FIELDS(type, id, from, to, duration, delay, ease, loops, loopType, unscaled, autoPlay, onComplete);
    ENGINE_METHODS(type, Restart, Play, Pause, PlayBackwards);
}

std::vector<Ref<TweenPlayer>> TweenPlayer::Matching(Ref<SceneObject> object, std::string_view id)
{
    if (!object)
        return {};
    std::vector<Ref<TweenPlayer>> players = object->GetComponents<TweenPlayer>();
    std::erase_if(players, [&](Ref<TweenPlayer> player) { return !id.empty() && player->id != id; });
    return players;
}

void TweenPlayer::RestartAll(Ref<SceneObject> object, std::string_view id)
{
    // All note the resting values before any of them moves one.
    for (const Ref<TweenPlayer>& player : Matching(object, {}))
        player->Bind();
    // Of several tweens on one property the last has the last word while they play, and the first at the start.
    const auto players = Matching(object, id);
    for (const Ref<TweenPlayer>& player : players)
        player->GetTween();
    for (size_t i = players.size(); i-- > 0;)
        players[i]->Restart();
}

void TweenPlayer::CompleteAll(Ref<SceneObject> object, std::string_view id, bool withCallbacks)
{
    for (const Ref<TweenPlayer>& player : Matching(object, {}))
        player->Bind();
    for (const Ref<TweenPlayer>& player : Matching(object, id)) {
        // Others may have moved the property since this tween last ended.
        if (!player->IsPlaying())
            player->GetTween().Rewind();
        player->Complete(withCallbacks);
    }
}

bool TweenPlayer::IsAnyPlaying(Ref<SceneObject> object, std::string_view id)
{
    return std::ranges::any_of(Matching(object, id), [](Ref<TweenPlayer> player) { return player->IsPlaying(); });
}

Tween TweenPlayer::Restart()
{
    GetTween().Restart();
    Show(0);
    return tween;
}

Tween TweenPlayer::GetTween()
{
    if (!tween)
        tween = NewTween().SetAutoKill(false).Pause();
    return tween;
}

Tween TweenPlayer::NewTween()
{
    Bind();
    return Tweens::Value(this, 0, 1, duration, [this](float progress) { Show(progress); })
        .SetId(id)
        .SetEase(ease)
        .SetDelay(delay)
        .SetLoops(loops, loopType)
        .SetUnscaled(unscaled)
        .OnComplete([this] { onComplete.Raise(); });
}

Vec4 TweenPlayer::EndValue()
{
    Bind();
    return end;
}

void TweenPlayer::OnCreate()
{
    // A tween that plays by itself binds at its start, so that its object can be put in place first.
    if (!autoPlay.value_or(id.empty()))
        Bind();
}

void TweenPlayer::OnStart()
{
    if (autoPlay.value_or(id.empty()) && !tween)
        Restart();
}

void TweenPlayer::OnEnable()
{
    if (std::exchange(resumeOnEnable, false))
        tween.Play();
}

void TweenPlayer::OnDisable()
{
    // Someone may wait for a tween that ends, but an endless one can rest while nobody sees it.
    resumeOnEnable = loops < 0 && IsPlaying();
    if (resumeOnEnable)
        Pause();
}

void TweenPlayer::Bind()
{
    if (std::exchange(bound, true) || !Owner())
        return;
    const auto animated = AnimatedProperty::Parse(property);
    binding = animated.Bind(*Owner());
    if (!binding)
        return;

    const Vec4 rest = binding->Get();
    const auto resolve = [&](const Json& json) {
        const auto value = AnimatedValue::Read(json);
        if (!value) {
            if (!json.IsNull())
                ReportError(fmt::format("{}: cannot tween \"{}\" with {}", Owner()->Path(), property, json.Dump()));
            return rest;
        }
        channels = std::max(channels, value->count == 1 ? Vec4::length() : value->count);
        return animated.relative ? rest + value->Over(Vec4(0)) : value->Over(rest);
    };
    start = resolve(from);
    end = resolve(to);
}

void TweenPlayer::Show(float progress) const
{
    if (binding)
        binding->Set(AnimatedValue{progress == 1 ? end : Mix(start, end, progress), channels}.Over(binding->Get()));
}

} // namespace engine
