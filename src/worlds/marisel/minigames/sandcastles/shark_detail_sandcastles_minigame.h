#pragma once

#include "framework/input/touch_interfaces.h"

namespace Engine {
class Skeleton;
}

namespace WX {

/// The shark hiding in the sand beside the castle: a tap makes it peek up, and it ducks again after a moment. The tap
/// goes on to the game all the same.
class SharkDetailSandcastlesMinigame : public Engine::Behaviour, public QY::Interfaces::ITouchTapOnObject {
public:
    static void Describe(Engine::Type<SharkDetailSandcastlesMinigame>& type);

    bool OnTapOnObject(Engine::Vec3 worldPos) override;
    void MoveDown();
    void SetNotMoving() { m_moving = false; }
    bool IsMoving() const { return m_moving; }

    float animationTime = 0.5f;  ///< kept for the data; the moves have their own length
    float hideAfterTime = 1;     ///< seconds up
    float upPosition = 1;        ///< local units
    /// Its face, which plays `peekAnimation` once as it comes up and then goes back to `idleAnimation`.
    Engine::Ref<Engine::Skeleton> skeleton;
    std::string peekAnimation;
    std::string idleAnimation = "idle";

private:
    void Wake() override { allowTouch = true; }

    bool m_moving = false;
};

}  // namespace WX
