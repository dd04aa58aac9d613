#pragma once

#include <deque>

#include "engine/scene/behaviour.h"

/// An endless strip for a camera that travels right. Its children, each as wide as its collider and with its pivot on
/// its left edge, are laid side by side, and the one that leaves the screen goes to the end.
class MapMainMenuLoopController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MapMainMenuLoopController>& type);

    float tilingMargin = 0.1f;  ///< units by which neighbours overlap

private:
    struct Part {
        Engine::Ref<Engine::Transform> transform;
        float width = 0;
    };

    void Start() override;
    void Update() override;
    void Append(const Part& part);

    std::deque<Part> m_parts;  ///< from left to right
};
