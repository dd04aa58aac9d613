#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "framework/modular/variables.h"
#include "framework/sound/sound_string.h"

class FollowBezierCurveBasic;

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;
}  // namespace Engine

/// A star that shoots across the sky along its curve when something asks it to, and waits at the curve's start for
/// the next time.
class ZephyroFallingStar : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ZephyroFallingStar>& type);

    void Play();
    bool Allowed() const { return m_allowed; }

    Engine::Ref<Engine::Transform> scaler;
    Engine::Ref<FollowBezierCurveBasic> followBezier;
    Engine::Ref<Engine::ParticleSystem> particles;
    Engine::Ref<Engine::TrailRenderer> trailRend;
    float tweenDuration = 1.5f;  ///< seconds
    SoundString soundToPlay;
    float soundDelay = 0;
    float pitch = 1;  ///< when the sound plays without delay

private:
    void Wake() override;
    void OnDisable() override { ClearEffects(); }
    void ClearEffects();

    bool m_allowed = true;
};

/// A sprite that darkens and brightens again when told to.
class ZephyroFakeMetaballChangeColor : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ZephyroFakeMetaballChangeColor>& type);

    void TweenToBlack();
    void TweenToOriginalColor();

private:
    void Start() override;

    Engine::Ref<Engine::SpriteRenderer> m_spriteRend;
    Engine::Color m_startColor{1, 1, 1, 1};
};

namespace ZEPHYRO {

/// A volcano's puffs and sparks, which a shared flag can hold back.
class VulcanoEruptionPlayParticles : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<VulcanoEruptionPlayParticles>& type);

    void PlayParticles();
    void StopParticles();

    Engine::AssetRef<QY::Modular::BoolVariable> blockParticlesIf;
    std::vector<Engine::Ref<Engine::ParticleSystem>> particlesToPlay;

private:
    void Start() override { StopParticles(); }
};

}  // namespace ZEPHYRO

/// Plays particle systems on request, and tells shared variables how long each lasts.
class ParticlesPlayer : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ParticlesPlayer>& type);

    void Play();

    std::vector<Engine::AssetRef<QY::Modular::FloatVariable>> durations;
    std::vector<Engine::Ref<Engine::ParticleSystem>> objects;

private:
    void Start() override;
};

/// Guide lines for laying out a map in an editor: the floors, the columns and the plane's and the camera's bands. The
/// running game draws none of them.
class ZephyroGrid : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ZephyroGrid>& type);

    bool showHorizontal = true;
    int numberOfFloors = 4;
    float heightSpace = 14;
    Engine::Color horizontalColor{1, 1, 1, 1};
    bool showVertical = true;
    Engine::Color verticalColor{1, 1, 1, 1};
    float widthSpace = 24;
    bool showPlayer = true;
    Engine::Color playerMinMaxColor{1, 1, 1, 1};
    Engine::Vec2 playerMinMaxPosition{-3, 48};
    bool usePlayerModularVariables = false;
    Engine::AssetRef<QY::Modular::FloatVariable> playerMinPos;
    Engine::AssetRef<QY::Modular::FloatVariable> playerMaxPos;
    bool showCam = true;
    Engine::Color camMinMaxColor{1, 1, 1, 1};
    Engine::Vec2 camMinMaxPosition{0, 47};
    bool useCamModularVariables = false;
    Engine::AssetRef<QY::Modular::FloatVariable> camMinPos;
    Engine::AssetRef<QY::Modular::FloatVariable> camMaxPos;
};
