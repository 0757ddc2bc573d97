/*
 * Makes a badge under its own object on creation and tells it which counter to show; the copy
 * keeps the template's `specialID`.
 */
#include "ui/badges/UINotificationSpawner.h"

#include "engine/reflect/Describe.h"
#include "ui/badges/UINotification.h"

ENGINE_TYPE(UINotificationSpawner, Component);

void UINotificationSpawner::Describe(TypeBuilder<UINotificationSpawner>& type)
{
    type.Field("Name", &UINotificationSpawner::name);
    ENGINE_REQUIRED(type, UINotificationTemplate);
}

void UINotificationSpawner::OnCreate()
{
    engine::Instantiate(UINotificationTemplate, Owner())->notificationName = name;
}
