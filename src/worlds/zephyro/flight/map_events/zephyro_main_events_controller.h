#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/modular/list_variables.h"
#include "framework/modular/variables.h"

namespace ZEPHYRO {

class ZephyroMapEventLauncher;

/// Deals the map's missions to its spots: the six kinds in a shuffled order, a random mission of each kind, loaded by
/// address; a spot whose mission is over gets a new one once the plane is far from it.
class ZephyroMainEventsController : public Engine::Behaviour {
public:
    /// The kinds, as dealt: their lists are `cleanEvents` to `shootEvents`.
    enum class Kind { clean, grab, hit, move, push, shoot };
    static constexpr int kKinds = 6;

    static void Describe(Engine::Type<ZephyroMainEventsController>& type);

    void AssignEventToLauncher(Engine::Ref<ZephyroMapEventLauncher> launcher);
    void AddLauncherToDisabledList(Engine::Ref<ZephyroMapEventLauncher> launcher);
    void ShuffleEventTypes();
    void AssignThisRefToZephyroMapEventLauncher(Engine::Ref<ZephyroMapEventLauncher> launcher);
    void ShowArrows() {}
    void HideArrows() {}

    /// The template's name with the suffix put before its first full stop.
    std::string NameWithSuffix(std::string name) const;
    int DisabledLaunchers() const { return int(m_disabledLaunchers.size()); }

    using Names = Engine::AssetRef<QY::Modular::StringVariableArrayVariable>;

    float minDistanceToResetEvent = 50;
    bool forceEvents = true;
    std::vector<Engine::Ref<ZephyroMapEventLauncher>> launchers;
    Engine::AssetRef<QY::Modular::Vector3Variable> currentPlayerPosition;
    bool addSuffixOnAddress = false;
    std::string suffix;
    Engine::AssetRef<QY::Modular::StringVariable> eventsStartAddress;
    Names cleanEvents;
    Names grabEvents;
    Names hitEvents;
    Names moveEvents;
    Names pushEvents;
    Names shootEvents;
    bool shuffle = false;
    int currentIndex = 0;
    std::array<int, kKinds> order{};

private:
    void Start() override;
    void Update() override;
    const Names& ListOf(int kind) const;

    std::vector<Engine::Ref<ZephyroMapEventLauncher>> m_disabledLaunchers;
    float m_timer = 0;
};

}  // namespace ZEPHYRO
