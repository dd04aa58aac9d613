#include "engine/ui/pointer_events.h"

#include "engine/core/runtime.h"
#include "engine/ui/detail/pointer_router.h"

namespace Engine {

// The first listener starts the router, which is why no scene has to hold one.
IPointerListener::IPointerListener() {
    if (Runtime::Exists()) Service::Get<PointerRouter>();
}

Ref<SceneObject> Selection::Current() { return Service::Get<PointerRouter>().Selected(); }

void Selection::Set(Ref<SceneObject> object) { Service::Get<PointerRouter>().Select(object); }

}  // namespace Engine
