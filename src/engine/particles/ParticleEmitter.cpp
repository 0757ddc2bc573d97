/*
 * Works out which particles fell due since the last catch-up, makes them, and drops the dead.
 * `CatchUp` cuts that stretch to a half-open window, `MakeBursts` and `MakeStream` find the births
 * in it, and `Make` builds each particle from random numbers keyed by run, series and index. Birth
 * times are counted from `firstRound`, not from the last call. `madeUntil` and `lastPosition` must
 * keep their old values until the window is filled, because `Make` uses them to place births along
 * the emitter's path.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/particles/ParticleSettings.h"

namespace engine {

namespace {

constexpr uint32_t StreamSeries = 0;
constexpr uint32_t HandSeries = 1;
constexpr uint32_t FirstBurstSeries = 2;
// Keeps a duration of 0 from dividing by zero in `MakeBursts`.
constexpr double ShortestRound = 0.01;
/// Steps of this share of the fan cover it evenly, however few particles there are.
constexpr double GoldenStep = 0.6180339887;

uint32_t Scramble(uint32_t value)
{
    value = (value ^ (value >> 16)) * 0x7feb352du;
    value = (value ^ (value >> 15)) * 0x846ca68bu;
    return value ^ (value >> 16);
}

/// Random fractions of the particles' own: looks must never disturb the generator that the game draws from.
class Dice {
public:
    Dice(uint32_t seed, uint32_t series, uint32_t index) : state(Scramble(Scramble(Scramble(seed) + series) + index)) {}

    // The top 24 bits over 2^24 fit a float exactly and stay below 1, so a roll times a list's
    // size stays inside the list.
    float Roll() { return static_cast<float>(Scramble(state += 0x9e3779b9u) >> 8) / (1 << 24); }
    float Roll(Range range) { return range.At(Roll()); }

private:
    uint32_t state;
};

} // namespace

void ParticleEmitter::CatchUp()
{
    // Births further back than the longest lifetime are skipped as already dead: with clock 100,
    // `madeUntil` 10 and a longest lifetime of 2, work starts at 98.
    const double from = std::max({madeUntil, firstRound, clock - settings.lifetime.max});
    const double until = std::min(clock, EmissionEnd());
    if (from < until) {
        MakeBursts(from, until);
        MakeStream(from, until);
    }
    madeUntil = clock;
    lastPosition = Vec3(placement[3]);
    std::erase_if(particles, [&](const Particle& particle) { return AgeOf(particle) >= particle.lifetime; });
}

void ParticleEmitter::Start()
{
    static uint32_t runs = 0;
    seed = ++runs;
    // Must come before the fields below change, since `AliveUntil` still has to answer for the run
    // that is ending.
    othersAliveUntil = AliveUntil();
    clearedAfterEnd = false;
    firstRound = settings.prewarm ? clock - settings.lifetime.max : clock + settings.delay;
    // With prewarm this lies in the past, so the next `CatchUp` fills in a whole lifetime of
    // births.
    madeUntil = std::min(firstRound, clock);
    stopTime = Never;
    // An effect is usually put in place just after it starts, and must not streak there.
    lastPosition.reset();
}

void ParticleEmitter::Clear()
{
    particles.clear();
    SkipDue();
    othersAliveUntil = clock;
    // Once emission is over nothing more falls due, so `AliveUntil` can leave this run's longest
    // lifetime out.
    clearedAfterEnd = !IsEmitting();
}

void ParticleEmitter::Emit(const ParticleParams& params)
{
    Particle particle = Make(clock, HandSeries, madeByHand++);
    particle.position = params.position.value_or(particle.position);
    particle.velocity = params.velocity.value_or(particle.velocity);
    particle.size = params.size.value_or(particle.size);
    particle.rotation = params.rotation.value_or(particle.rotation);
    particle.spin = params.spin.value_or(particle.spin);
    particle.color = params.color.value_or(particle.color);
    particle.lifetime = params.lifetime.value_or(particle.lifetime);
    // Moves the birth back by the life already spent: lifetime 4 with 1 remaining gives a particle
    // of age 3.
    particle.birth -= particle.lifetime - params.remainingLifetime.value_or(particle.lifetime);
    // The longest lifetime stands in for a random one, so that chance never decides when a system is done.
    const float timeLeft = params.remainingLifetime.value_or(params.lifetime.value_or(settings.lifetime.max));
    othersAliveUntil = std::max(othersAliveUntil, clock + timeLeft);
    particles.push_back(particle);
}

double ParticleEmitter::EmissionEnd() const
{
    return settings.loop ? stopTime
                         : std::min(stopTime, firstRound + std::max<double>(settings.duration, ShortestRound));
}

double ParticleEmitter::AliveUntil() const
{
    const double end = std::min(clock, EmissionEnd());
    const bool leftParticles = end > firstRound && !clearedAfterEnd;
    return leftParticles ? std::max(othersAliveUntil, end + settings.lifetime.max) : othersAliveUntil;
}

void ParticleEmitter::MakeStream(double from, double until)
{
    if (settings.rate <= 0)
        return;
    // Particle k is born k / rate after `firstRound`. At rate 10 the window from 0.25 to 0.5 gives
    // indices 3 and 4, and the one at 0.5 waits for the next window.
    const auto countBefore = [&](double time) {
        return static_cast<int64_t>(std::ceil((time - firstRound) * settings.rate));
    };
    for (int64_t index = countBefore(from); index < countBefore(until); ++index)
        particles.push_back(
            Make(firstRound + static_cast<double>(index) / settings.rate, StreamSeries, static_cast<uint32_t>(index)));
}

void ParticleEmitter::MakeBursts(double from, double until)
{
    const double roundLength = std::max<double>(settings.duration, ShortestRound);
    const size_t burstsPerRound = settings.bursts.size() + 1;
    // `CatchUp` keeps `from` at or after `firstRound`, so the cast never sees a negative number.
    for (auto round = static_cast<uint32_t>((from - firstRound) / roundLength);
         firstRound + round * roundLength < until; ++round) {
        for (uint32_t index = 0; index < burstsPerRound; ++index) {
            const Vec2 burst = index == 0 ? Vec2(0, settings.burst) : settings.bursts[index - 1];
            const double time = firstRound + round * roundLength + burst.x;
            if (time >= from && time < until)
                MakeBurst(time, RoundToInt(burst.y),
                          static_cast<uint32_t>(FirstBurstSeries + round * burstsPerRound + index));
        }
    }
}

void ParticleEmitter::MakeBurst(double time, int count, uint32_t series)
{
    for (int index = 0; index < count; ++index)
        particles.push_back(Make(time, series, index));
}

Particle ParticleEmitter::Make(double birth, uint32_t series, uint32_t index) const
{
    Dice dice(seed, series, index);
    // The whole series shares one random start: from 0.2 the places run 0.2, 0.818, 0.436.
    const auto placeInFan = static_cast<float>(std::fmod(Dice(seed, series, ~0u).Roll() + index * GoldenStep, 1.0));
    const float heading = glm::radians(settings.angle + (placeInFan - 0.5f) * settings.spread);
    const Vec3 direction(std::cos(heading), std::sin(heading), 0);
    const Vec2 inBox = Vec2{dice.Roll() - 0.5f, dice.Roll() - 0.5f} * settings.box;
    // 0 for a birth now, 1 for one at the last catch-up: with clock 10, `madeUntil` 9 and birth
    // 9.75 the particle starts a quarter of the way back.
    const float wayBehind = clock > madeUntil ? static_cast<float>((clock - birth) / (clock - madeUntil)) : 0;
    const Vec3 origin(placement[3]);
    const glm::mat3 axes(placement);

    Particle particle;
    particle.birth = birth;
    particle.unit = glm::length(axes[1]);
    particle.lifetime = dice.Roll(settings.lifetime);
    particle.position = Mix(origin, lastPosition.value_or(origin), wayBehind) +
                        axes * (Vec3(inBox, 0) + direction * dice.Roll(settings.radius));
    particle.velocity = axes * direction * dice.Roll(settings.speed);
    particle.size = settings.aspect * dice.Roll(settings.size) * particle.unit;
    particle.rotation.z = dice.Roll(settings.rotation);
    particle.spin = dice.Roll(settings.spin);
    particle.phase = dice.Roll();
    particle.picture = dice.Roll();
    particle.color = settings.color;
    if (!settings.colors.empty())
        particle.color = particle.color *
                         settings.colors[static_cast<size_t>(dice.Roll() * static_cast<float>(settings.colors.size()))];
    return particle;
}

} // namespace engine
