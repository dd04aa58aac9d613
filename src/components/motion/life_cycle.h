#pragma once

#include "engine/scene/behaviour.h"

/// Lets its object wake, and then hides it.
class SetEnabledFalseOnStart : public Engine::Behaviour {
    void Start() override { SetActive(false); }
};

/// For an object that is only a guide to whoever lays the scene out.
class DestroyOnCreated : public Engine::Behaviour {
    void Wake() override { Engine::Destroy(Owner()); }
};

/// Clears out the samples in a container that is filled at run time.
class DestroyChildrenOnCreated : public Engine::Behaviour {
    void Wake() override;
};

/// Only a marker: it does nothing.
class ActivateChildrenEveryXTime : public Engine::Behaviour {};
