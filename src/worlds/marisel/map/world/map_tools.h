#pragma once

#include "engine/render/sorting_layer.h"
#include "framework/core/singleton.h"
#include "worlds/marisel/map/analytics/user_session_info_marisel.h"

namespace WX {

/// Puts a mesh of a backdrop on a sorting layer and order.
class SetLayerSortingOrderMarisel : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetLayerSortingOrderMarisel>& type);

    Engine::SortingLayer sortingLayer = Engine::SortingLayer::Default;
    int sortingOrder = 0;

private:
    void Start() override;
};

/// A developer's button that gives the submarine its first costume back and takes its sticker off.
class DebugBuildResetProducts : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<DebugBuildResetProducts>& type);

    void ResetCustomization();

private:
    void Start() override;
};

/// The local record of the world's session and files, kept with the app.
class LocalDataManagerMarisel : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<LocalDataManagerMarisel>& type);

    static constexpr char kResourceName[] = "LocalData";

    /// Loaded on first use; empty when the app has none.
    static Engine::Ref<LocalDataManagerMarisel> Instance();
    static bool HasInstance() { return static_cast<bool>(Instance()); }
    static void ClearLocalPathsStatic();
    static void ClearUserDataWithoutStoredSettingsStatic();

    UserSessionInfoMarisel UserSession;
    std::vector<std::string> LocalFilePaths;
};

}  // namespace WX

namespace WX::Manager {

/// Switches for the editor's drawings of the maps' zones; nothing of it draws while the app runs.
class GizmosMapManager : public Singleton<GizmosMapManager> {
public:
    static void Describe(Engine::Type<GizmosMapManager>& type);

    static bool ShowGizmos() { return Instance() && Instance()->showGizmos; }

    bool showGizmos = true;
    bool showFishZones = true;
    bool showCameraSizes = true;
    bool showAnimationTriggers = true;
    bool showBezierPaths = true;
    bool showBubbleZones = true;

private:
    void OnEnable() override { Init(); }
};

}  // namespace WX::Manager
