/*
 * Holds the sun's state: a list of interchangeable colour sets, the parts they are painted on, and
 * a lock with a record of the last choice. Callers start a change through ChangeColors and can
 * read the outcome with Selected and Allowed. OnStartUpdating and OnEndedUpdating, overridden from
 * the distance base class, start and stop the idle motion.
 */
#pragma once

#include <vector>

#include "components/distance/updater_on_distance_behaviour.h"
#include "engine/math/color.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_string.h"

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace ZEPHYRO {

/// The sun in the sky: it wobbles and its rings turn while it is near; touched, it takes other colours and the whole
/// sky and its clouds flash in them for a moment.
class ZephyroSunMapEvent : public UpdaterOnDistanceBehaviour {
public:
    struct SunColors {
        static void Describe(Engine::Type<SunColors>& type);
        // Memberwise, so two list entries with the same eight colours count as one choice when
        // ChangeColors looks for a different set.
        bool operator==(const SunColors&) const = default;

        Engine::Color faceColor{1, 1, 1, 1};
        Engine::Color circleColor{1, 1, 1, 1};
        Engine::Color darkestColor{1, 1, 1, 1};
        Engine::Color middleColor{1, 1, 1, 1};
        Engine::Color shiniestColor{1, 1, 1, 1};
        Engine::Color skyColor{1, 1, 1, 1};
        Engine::Color spaceColor{1, 1, 1, 1};
        Engine::Color cloudsColor{1, 1, 1, 1};
    };

    static void Describe(Engine::Type<ZephyroSunMapEvent>& type);

    void OnStartUpdating() override;
    void OnEndedUpdating() override;

    void ChangeColors(bool tween);
    void ChangeColorsNoTween() { ChangeColors(false); }
    void SetAllowed() { m_allowed = true; }
    Engine::Tween TweenRotation360(Engine::Ref<Engine::Transform> transformToTween, bool forward, float speed);

    const SunColors& Selected() const { return m_selectedColor; }
    bool Allowed() const { return m_allowed; }

    Engine::Ref<Engine::SpriteRenderer> faceRenderer;
    Engine::Ref<Engine::SpriteRenderer> circleRenderer;
    Engine::Ref<Engine::SpriteRenderer> darkestColor;
    Engine::Ref<Engine::SpriteRenderer> middleColor;
    Engine::Ref<Engine::SpriteRenderer> shiniestColor;
    Engine::Ref<Engine::SpriteRenderer> haloSpriteRend;
    Engine::Ref<Engine::ParticleSystem> particles;
    SoundString animationSound;
    float tweenTime = 1;  ///< seconds
    float haloAlpha = 0.45f;
    std::vector<SunColors> sunColors;

private:
    void OnCreated() override;

    bool m_allowed = true;
    // Tells a real selection from the all-white defaults of the two sets below.
    bool m_hasSelection = false;
    SunColors m_selectedColor;
    SunColors m_lastSelectedColor;
    // Handle used to kill the face swing before it is restarted and when updating ends.
    Engine::Tween m_faceTween;
};

}  // namespace ZEPHYRO
