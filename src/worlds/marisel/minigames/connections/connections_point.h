#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class VectorRenderer;
}

namespace WX {

/// A dot of a connect-the-dots shape: its place in the order, the disc that is its own picture and the number beside
/// it, whose picture it loads as it starts.
class ConnectionsPoint : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ConnectionsPoint>& type);

    static constexpr char kNumberPath[] = "Marisel/Addressable_Resources/Textures/Globals/";

    void SetupNumberPoint();
    /// Numbers are set by hand in the data; nothing to do while playing.
    void EditorSetNumber(int /*indexNumber*/) {}
    Engine::Ref<Engine::VectorRenderer> svgRend();

    int index = 0;  ///< it shows index + 1
    Engine::Ref<Engine::VectorRenderer> number;

private:
    void Start() override { SetupNumberPoint(); }

    Engine::Ref<Engine::VectorRenderer> m_svgRendOld;
};

}  // namespace WX
