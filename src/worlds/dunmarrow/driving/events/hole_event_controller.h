#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "engine/tween/tween.h"

class FillTextureShaderController;

namespace Engine {
class Renderer;
}

namespace DM {

class PNJMoveTrigger;

/// A hole in the road that fills with the mud pushed into it, or by itself ten seconds after the vehicle has come.
/// It is only a picture: the road's collider runs on over it.
class HoleEventController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<HoleEventController>& type);

    /// One lump's worth. It takes the place of a rise that is still going.
    void AddMud();
    /// Fills the rest within a second.
    void AutoFinishEvent(Engine::Callback<> callback);
    void FinishEvent();

    Engine::Ref<FillTextureShaderController> fillHoleController;
    Engine::Ref<Engine::Transform> goingUpTextTransform;         ///< rides on the mud
    Engine::Vec2 minMaxLocalPosGoingUp{0};                       ///< its y when the hole is empty, and when it is full
    Engine::Ref<Engine::Transform> colline;                      ///< the terrain, which is moved behind the mud
    std::vector<Engine::Ref<Engine::Renderer>> groundRenderers;  ///< get the world's ground colour
    Engine::Ref<PNJMoveTrigger> movePNJ;
    Engine::Event<> onFinished;
    float effect = 0;  ///< how full it is, 0 to 1
    float sumEffect = 0.01f;
    float sumTime = 0.2f;
    bool startEvent = false;
    bool finished = false;

private:
    void Start() override;
    void Update() override;
    void LateStart();
    void ShowLevel();

    float autoFinishTimer = 0;
    Engine::Tween m_rise;
    bool m_fillingItself = false;
};

/// The trigger before a hole: the player's vehicle empties it and starts its clock.
class ResetHoleEffect : public Engine::Behaviour, public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<ResetHoleEffect>& type);

    Engine::Ref<HoleEventController> holeEvent;

private:
    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace DM
