/*
 * Hands the enabled state round a list of sequences. OnCreate enables the first and disables the
 * rest, and Switch then moves on by one, back to the first after the last.
 */
#include "match3/specials/effects/particles/ParticleSequenceSwitcher.h"

#include "engine/reflect/Describe.h"
#include "match3/specials/effects/particles/ParticleSequence.h"

namespace Match3Engine {

ENGINE_TYPE(ParticleSequenceSwitcher, Component);

void ParticleSequenceSwitcher::Describe(TypeBuilder<ParticleSequenceSwitcher>& type)
{
    ENGINE_FIELDS(type, components);
    ENGINE_METHODS(type, Switch, Reset);
}

void ParticleSequenceSwitcher::OnCreate()
{
    m_current = 0;
    // Switch relies on this stored count, so a later change to the list needs Reset or OnCreate to
    // be run again.
    m_count = static_cast<int>(components.size());
    for (int i = 0; i < m_count; ++i)
        components[i]->SetEnabled(i == m_current);
}

void ParticleSequenceSwitcher::Reset()
{
    components = Owner()->GetComponents<ParticleSequence>();
    OnCreate();
}

void ParticleSequenceSwitcher::Switch()
{
    if (m_count == 0)
        return;
    components.at(m_current)->SetEnabled(false);
    // With three sequences the index goes 0, 1, 2, 0. A single one is switched off and on again.
    m_current = (m_current + 1) % m_count;
    components.at(m_current)->SetEnabled(true);
}

} // namespace Match3Engine
