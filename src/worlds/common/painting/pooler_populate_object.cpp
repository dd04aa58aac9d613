/*
 * Hands out pooled copies of a template at a given position and lists those in use, so that only
 * objects from that list go back to the pool.
 */
#include "worlds/common/painting/pooler_populate_object.h"

#include <algorithm>

#include "engine/pool/pools.h"

using namespace Engine;

void PoolerPopulateObject::Describe(Type<PoolerPopulateObject>& type) {
    type.Field("template", &PoolerPopulateObject::template_).Required();
    type.Field("numberToPopulate", &PoolerPopulateObject::numberToPopulate);
}
ENGINE_REGISTER(PoolerPopulateObject);

void PoolerPopulateObject::Populate() { Pools::Prefill(template_, numberToPopulate); }

Ref<SceneObject> PoolerPopulateObject::InstantiateObject(float x, float y) {
    const Ref<SceneObject> obj = Pools::Take(template_, {.position = Vec3(x, y, 0)});
    // Keeps an object from being listed twice.
    if (!HandedOut(obj)) createdObjs.push_back(obj);
    return obj;
}

void PoolerPopulateObject::ReleaseObject(Ref<SceneObject> obj) {
    // Releasing the same object a second time finds nothing to erase, so it is logged and does not
    // reach the pool again.
    if (std::erase(createdObjs, obj) == 0) return Log::Error("Not foung bubble");
    Pools::Release(obj);
}

bool PoolerPopulateObject::HandedOut(Ref<SceneObject> obj) const {
    return std::ranges::find(createdObjs, obj) != createdObjs.end();
}
