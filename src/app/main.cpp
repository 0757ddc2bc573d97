#include "engine/app/Application.h"
#include "engine/scene/Scenes.h"

int main()
{
    return engine::Application::Run("Orvandel Match", [] { engine::Scenes::Load("Showcase"); });
}
