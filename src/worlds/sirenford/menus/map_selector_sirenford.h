#pragma once

#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "worlds/sirenford/world_manager/selection_data.h"

namespace Sirenford {

/// One map of the selection's panel: a press chooses it, and two seconds later the map opens.
class MapSelectorSirenford : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<MapSelectorSirenford>& type);

    void OnClicked();
    void SetMap();
    void DOJumpAnimation();

    Engine::AssetRef<Sirenford::MapData> mapData;
    Engine::Ref<Engine::Button> button;
    Engine::AssetRef<QY::Modular::StringVariable> map;
    Engine::Ref<Engine::ParticleSystem> onClickParticles;
    float delayToLoadScene = 2;  ///< seconds
    Engine::Event<> onAvailableClickCallbacks;

private:
    void Start() override;
    void OnDestroy() override;
    /// A task of this component, so that it ends if the child leaves the screen first.
    Engine::Routine LoadSceneAfterTimeAsync();
};

/// Gives a skeleton the skin of the chosen map, once, and goes.
class SplashSkinSetterSirenford : public Engine::Behaviour {
public:
    struct MapPlusSkin {
        static void Describe(Engine::Type<MapPlusSkin>& type);

        std::string mapId;
        std::string skin;
    };

    static void Describe(Engine::Type<SplashSkinSetterSirenford>& type);

    Engine::Ref<Engine::Skeleton> skeleton;
    std::vector<MapPlusSkin> pairs;

private:
    void Start() override { StartRoutine(Apply()); }
    Engine::Routine Apply();
};

}  // namespace Sirenford
