#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

/// Owns a pool of copies of one object, and knows which of them are in use.
class PoolerPopulateObject : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<PoolerPopulateObject>& type);

    /// Tops the pool up to `numberToPopulate`.
    void Populate();
    Engine::Ref<Engine::SceneObject> InstantiateObject(float x, float y);
    void ReleaseObject(Engine::Ref<Engine::SceneObject> obj);
    bool HandedOut(Engine::Ref<Engine::SceneObject> obj) const;

    Engine::Ref<Engine::SceneObject> template_;
    int numberToPopulate = 10;

private:
    void Start() override { Populate(); }

    std::vector<Engine::Ref<Engine::SceneObject>> createdObjs;
};
