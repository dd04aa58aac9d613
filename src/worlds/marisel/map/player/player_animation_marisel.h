#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {
class Material;
class Texture;
class ParticleSystem;
class SkeletonAnimation;
}  // namespace Engine

namespace WX {

class PlayerWaveMarisel;

/// The submarine's face (track 0) and propeller (track 1).
class PlayerAnimationMarisel : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<PlayerAnimationMarisel>& type);

    static constexpr int kFaceTrack = 0;
    static constexpr int kPropellerTrack = 1;

    void SetHexleyWalkLoopAnimation();
    void SetHexleyIdleLoopAnimation();
    void SetHexleyIdleFaceAnimation();
    /// Once, then the idle face again.
    void PlayHexleyFaceAnimation(const std::string& name);
    void PlayHexleyHappyFaceAnimation() { PlayHexleyFaceAnimation("face_happy"); }
    void PlayHexleySadFaceAnimation() { PlayHexleyFaceAnimation("face_sad"); }
    void PlayHexleyWinkAnimation() { PlayHexleyFaceAnimation("face_wink"); }
    /// The submarine peers at something that it can wake.
    void ShowEnteredActiveAnimationZone();
    void HideEnteredActiveAnimationZone(bool animate = true);
    void ChangeSkin(const std::string& skinName);
    void ChangeParticlesTexture(Engine::Ref<Engine::Texture> texture);

    bool InSpectatorMode() const { return m_spectatorMode; }
    void SetInSpectatorMode(bool spectator) { m_spectatorMode = spectator; }
    bool InWalkingLoop() const { return m_isWalking; }

    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    Engine::Ref<PlayerWaveMarisel> TopWave;  ///< the present map's surface wave
    Engine::Ref<Engine::ParticleSystem> particles;

    const std::string m_idleFace = "face_idle";
    const std::string m_primaryAnimationNear = "spectate";
    const std::string m_heliceOff = "helice_off";
    const std::string m_heliceOn = "helice_on";
    const std::string m_heliceOffToOn = "helice_offtoon";
    const std::string m_heliceOnToOff = "helice_ontooff";

private:
    void Wake() override;
    void Start() override;
    void OnDestroy() override;
    void OnSceneLoaded(const std::string& sceneName);
    Engine::Ref<Engine::SkeletonAnimation> FindSkeleton();

    bool m_spectatorMode = false;
    bool m_isWalking = false;  ///< set on waking, so that the first idle request really stops the propeller
    bool m_questionMarkActive = true;
};

}  // namespace WX
