/*
 * Rescales the object from the ratio of a stored aspect to the camera's, each time it is enabled
 * or the application regains the focus.
 */
#include "ui/layout/UIScaler.h"

#include "engine/graphics/Camera.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(UIScaler, Component);

void UIScaler::Describe(TypeBuilder<UIScaler>& type)
{
    ENGINE_FIELDS(type, defaultAspect, _camera);
}

void UIScaler::OnApplicationFocus(bool focused)
{
    if (!focused)
        return;
    engine::Log("UIScaler: the application has the focus again");
    Fit();
}

void UIScaler::Fit()
{
    if (!_camera)
        _camera = engine::Camera::Main();
    if (const auto cameras = engine::Camera::All(); !_camera && !cameras.empty())
        _camera = cameras.front();
    // Both x and y take the ratio: an aspect of 1.3333 gives about 1.333, while z stays 1.
    if (_camera)
        Owner()->SetLocalScale({Vec2(defaultAspect / _camera->Aspect()), 1});
}
