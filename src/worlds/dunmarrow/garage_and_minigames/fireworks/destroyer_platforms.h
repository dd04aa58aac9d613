#pragma once

#include "engine/physics/physics_3d.h"

namespace DM {

class DestroyerSceneController;

/// Knocks when its piece, having started high up, hits the ground.
class PlatformSound : public Engine::Behaviour, public Engine::ICollisionListener3D {
public:
    /// Lets it sound again once these calls have added up to 1.5 seconds of frames.
    void UpdateSoundTimer();

private:
    void Start() override;
    void OnCollisionEnter3D(Engine::BoxCollider3D& other) override;

    Engine::Ref<DestroyerSceneController> destroyer;
    float distToGround = 100;
    bool alreadyPlayed = false;
    float m_timer = 0;
};

/// A structure to blow up. Its children are its pieces, which stand still until the first blast.
class DestroyerPlatforms : public Engine::Behaviour {
public:
    void SetReadyToExplode() { SetLoose(true); }
    void HoldStill() { SetLoose(false); }
    void UpdatePlatformSoundTimers();

private:
    void Start() override;
    void SetLoose(bool loose);
};

/// Shows one structure after another, drawn from the list for the screen's shape. Each is loaded once and used again.
class DestroyerPlatformRandomSelector : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<DestroyerPlatformRandomSelector>& type);

    void GetNewPlatform();
    /// Calls back when it has faded, or at once if there is none.
    void HideCurrentPlatform(Engine::Callback<> onComplete);

    std::string addressablesConstantPath = "Addressable_Resources/Prefabs/Minigames/Destroyer/";
    std::vector<std::string> platformSmallRatioAddresses, platformBigRatioAddresses;
    Engine::Callback<Engine::Ref<Engine::SceneObject>> OnPlatformLoadComplete;

private:
    /// Where a piece stands in its structure.
    struct TransformInfo {
        Engine::Ref<Engine::Transform> piece;
        Engine::Vec3 position;
        Engine::Quat rotation;
    };

    struct Slot {
        std::string address;
        Engine::Ref<Engine::SceneObject> platform;
        std::vector<TransformInfo> pieces;
    };

    void Start() override;
    std::string FullAddress(const std::string& name) const;
    void OnPlatformLoaded(Engine::AssetRef<Engine::Template> loaded);
    void Show();
    void AnimatePlatform(float alpha, Engine::Callback<> onComplete = {});
    Slot& Current() { return m_slots[m_currentPlatformIndex]; }

    std::vector<Slot> m_slots;
    size_t m_currentPlatformIndex = 0;
};

}  // namespace DM
