#pragma once

#include <vector>

#include "framework/input/touch_interfaces.h"
#include "worlds/sirenford/rescue_tools/event_targets.h"

namespace Sirenford {

/// A hand tool on the truck, which the finger works while the event that uses it lets it.
class SirenfordToolController : public SirenfordGameEventObject, public QY::Interfaces::ITouchLong {
public:
    static void Describe(Engine::Type<SirenfordToolController>& type);

    Engine::Vec3 OutToolPosition() const { return outToolTransform ? outToolTransform->Position() : Engine::Vec3(0); }
    Engine::Vec3 CrossPosition() const { return crossTransform ? crossTransform->Position() : Engine::Vec3(0); }

    Engine::Ref<Engine::Transform> outToolTransform;  ///< the tool's working place on the truck
    Engine::Ref<Engine::Transform> crossTransform;    ///< the muzzle
    Engine::Ref<Engine::Transform> pivot;             ///< what moves and turns

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The hammer: it follows the finger, swings by how far it is from its working place, and strikes the target under
/// its head, once for each return.
class SirenfordHammerToolController : public SirenfordToolController {
public:
    static void Describe(Engine::Type<SirenfordHammerToolController>& type);

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    void SetTargets(const std::vector<Engine::Ref<SirenfordClearable>>* clearables);
    void RemoveTarget(Engine::Ref<SirenfordClearable> clearable) { std::erase(targets, clearable); }
    void HitTarget(Engine::Ref<SirenfordClearable> target);
    void BackToNormal(bool animLocked);
    void Disable();
    Engine::Ref<SirenfordClearable> GetOverlappedTarget(Engine::Vec3 point) const;

    Engine::Ref<Engine::SpriteRenderer> Sprite() const { return hammerSprite; }
    Engine::Ref<Engine::Transform> Pivot() const { return armPivot; }
    Engine::Ref<Engine::Transform> BaseParent;

    Engine::Ref<Engine::SpriteRenderer> hammerSprite;
    Engine::Ref<Engine::Transform> armPivot;
    Engine::Ref<Engine::Transform> impactTransform;
    float hammerMaxRotationDistance = 3;  ///< world units from the working place for the full swing
    float hammerAcceleration = 0.8f;      ///< seconds of each move and turn
    float hammerMaxAngle = -70;           ///< degrees
    float bumpDuration = 0.8f;            ///< seconds
    float backDuration = 1.5f;            ///< seconds

private:
    static constexpr float kBumpScale = 1.1f;
    static constexpr float kFadeSeconds = 0.8f;

    std::vector<Engine::Ref<SirenfordClearable>> targets;
    Engine::Ref<Engine::Transform> lastTarget;
    bool isAnimLocked = true;
    bool m_armed = false;  ///< the arming bump is over
    bool m_disabled = false;
};

}  // namespace Sirenford
