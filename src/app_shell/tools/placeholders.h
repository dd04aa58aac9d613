#pragma once

// Props for trying things out in a scene. None belongs in one that a child can reach.

#include "framework/core/app_codes.h"
#include "framework/core/singleton.h"

/// Marks an object as a note or guide for whoever writes the scene: it is gone before the first frame is drawn.
class DestroyIfGameBuilded : public Engine::Behaviour {
private:
    void Wake() override { Engine::Destroy(&Owner()); }
};

/// Notes the edition that a scene belongs to. The managers always come first, so it only removes its object.
class SceneManagerLoader : public Singleton<SceneManagerLoader> {
public:
    static void Describe(Engine::Type<SceneManagerLoader>& type);

    QY::Constants::Apps::CurrentAppName KVLocalApp{};

private:
    void OnCreated() override { Engine::Destroy(&Owner()); }
};

/// Drifts along its own up axis, and deactivates its object once that has left the top of a standard view.
class translate : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<translate>& type);

    float speed = 0.014f;  ///< world units a second

private:
    void Update() override;
};
