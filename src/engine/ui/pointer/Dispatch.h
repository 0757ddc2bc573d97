#pragma once

#include "engine/base/Log.h"
#include "engine/ui/EnabledComponents.h"

namespace engine {

/// The object itself or its nearest ancestor with an enabled `Handler`; empty if there is none.
template <class Handler>
Ref<SceneObject> ReceiverOf(Ref<SceneObject> object)
{
    while (object && !HasEnabled<Handler>(*object))
        object = object->Parent();
    return object;
}

/// Calls a method on each enabled handler of an object, if the object still exists.
template <class Handler, class... Parameters, class... Arguments>
void Dispatch(Ref<SceneObject> receiver, void (Handler::*method)(Parameters...), const Arguments&... arguments)
{
    if (receiver)
        ForEachEnabled<Handler>(*receiver,
                                [&](Handler& handler) { Guarded([&] { (handler.*method)(arguments...); }); });
}

} // namespace engine
