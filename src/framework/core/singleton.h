#pragma once

#include "engine/scene/behaviour.h"

namespace SingletonDetail {

/// The name of a manager's object: its class without the namespace.
std::string ObjectName(const Engine::TypeInfo& type);
void RemoveDuplicate(Engine::Component& duplicate, const Engine::Component& existing);

}  // namespace SingletonDetail

/// The base of every manager: one live instance of `T`, reached through `T::Instance()`. A manager does its wake-up
/// work in `OnCreated`, and lives as long as the scene of its object.
template <class T>
class Singleton : public Engine::Behaviour {
public:
    /// Empty until one exists, and again once it is destroyed.
    static Engine::Ref<T> Instance() { return Engine::State<Shared>().instance; }
    static void SetInstance(Engine::Ref<T> instance) { Engine::State<Shared>().instance = instance; }

    /// Raised once and emptied, right after an instance has woken.
    static Engine::Event<>& OnInitializedSingleton() { return Engine::State<Shared>().onInitialized; }

    /// Makes sure that there is an instance: the one in the scenes, else a new one on an object of its own.
    static void Init(Engine::Ref<Engine::Transform> parent = {}) {
        if (!Instance()) SetInstance(Engine::FindComponent<T>());
        if (!Instance()) {
            SetInstance(Engine::SceneObject::Create(SingletonDetail::ObjectName(Engine::TypeOf<T>()))
                            ->template AddComponent<T>());
        }
        if (Instance() && parent) Instance()->GetTransform().SetParent(parent, Engine::Keep::Local);
    }

    void Wake() override {
        if (Instance() && Instance().GetHandle() != GetHandle())
            return SingletonDetail::RemoveDuplicate(*this, *Instance());
        SetInstance(static_cast<T*>(this));
        OnCreated();
        OnInitializedSingleton().InvokeAndClear();
    }

protected:
    virtual void OnCreated() {}

private:
    struct Shared {
        Engine::Ref<T> instance;
        Engine::Event<> onInitialized;
    };
};
