/*
 * Averages the frame rate over spans of updateInterval seconds and writes it to a label, which is
 * hidden when debug mode is off.
 */
#include "devtools/overlays/FpsCounterC.h"

#include "content/ResourceManager.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "game/settings/GeneralSettings.h"

namespace Time = engine::Time;

ENGINE_TYPE(FpsCounterC, Component);

void FpsCounterC::Describe(TypeBuilder<FpsCounterC>& type)
{
    ENGINE_REQUIRED(type, Text);
    ENGINE_FIELDS(type, updateInterval);
}

void FpsCounterC::OnStart()
{
    timeleft = updateInterval;
    isEnable = ResourceManager::GetGeneralSettings()->DebugMode();
}

void FpsCounterC::Update()
{
    if (!isEnable)
        return Text->Owner()->SetActive(false);
    // A zero delta would end up as a divisor below.
    if (Time::Delta() <= 0)
        return;
    timeleft -= Time::Delta();
    // With a scale of 0.5 and a delta of 0.01 the sample is 50.
    accum += Time::Scale() / Time::Delta();
    ++frames;
    if (timeleft > 0)
        return;
    // The mean of the samples: 50 and 100 show as "75.00".
    Text->SetText(fmt::format("FPS - {:.2f}", accum / frames));
    accum = frames = 0;
    timeleft = updateInterval;
}
