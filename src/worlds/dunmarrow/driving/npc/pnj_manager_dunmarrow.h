#pragma once

#include <optional>
#include <vector>

#include "framework/core/singleton.h"
#include "worlds/dunmarrow/driving/npc/pnj_dunmarrow.h"

namespace DM {

/// Owns the road's one NPC vehicle. It waits, inactive, far from the road until a `GeneratePNJ` asks for it.
/// The static operations do nothing without a manager.
class PNJManagerDunmarrow : public Singleton<PNJManagerDunmarrow> {
public:
    using OnCar = Engine::Callback<Engine::Ref<Engine::SceneObject>>;

    /// Where and how the vehicle is to stand.
    struct Place {
        Engine::Ref<Engine::Transform> transformPosition;   ///< also becomes its parent
        bool withCache = false;                             ///< it is to take a load there
        float scaleMultiplier = 1;                          ///< negative to face left
        Engine::Ref<Engine::Transform> carWithRemorquePos;  ///< optional: where one with a trailer stands instead
    };

    static void Describe(Engine::Type<PNJManagerDunmarrow>& type);

    /// The character in use, or a silent one while there is none: `Character().onEventActionSound.Play(0.8f)`.
    static const PNJ_Dunmarrow& Character();

    /// Brings the vehicle there, loading it if need be.
    static void AssignPNJ(const Place& place, OnCar onCarRecuperated = {});
    /// Any other vehicle that the manager holds is destroyed.
    static void SetPNJCar(Engine::Ref<Engine::SceneObject> go);
    /// False stops the vehicle and takes it off the road.
    static void SetPNJCarActive(bool active);
    /// The same after `seconds`, unless a generator has taken the vehicle by then.
    static void ParkAfter(float seconds);
    static bool PNJExists();
    static bool PlayingOnEventClip();

    /// The world remembers it until the child is back in the garage.
    void SetPnjIndex(int index);

    std::vector<PNJ_Dunmarrow> pnjs;
    SoundString onEndingJumpSound;
    SoundString onEndingTouchGroundSound;
    int pnjIndex = -1;                       ///< into `pnjs`; -1 until one is chosen
    const PNJ_Dunmarrow* pnjInfo = nullptr;  ///< one of `pnjs`
    SoundRef onEventClip;
    Engine::Ref<Engine::SceneObject> pnjGO;

private:
    void Start() override;

    Engine::Routine SetPNJ();
    int DrawCharacter(bool needsCache) const;
    void OnPNJAssigned(Engine::Ref<Engine::SceneObject> pnj);

    void LoadPNJCarFromAddressables(const Place& place);
    void OnPnjLoaded(const Engine::AssetRef<Engine::Template>& vehicle, const Place& place);
    void ShowLoadCover(bool shown);
    Engine::Ref<Engine::SceneObject> GetPNJAndPlaceIt(const Place& place);
    void MoveCarTo(const Place& place);
    void StopCar();

    Engine::Event<Engine::Ref<Engine::SceneObject>> onCarRecuperated;
    bool m_loading = false;
    std::optional<Place> m_askedMeanwhile;  ///< by a generator, while the vehicle was loading
};

}  // namespace DM
