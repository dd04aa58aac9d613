#pragma once

#include <array>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace Engine {

/// Starts and updates the running components, and carries out the frame's destructions. Private to engine/scene.
class UpdateLoop : public Service {
public:
    static UpdateLoop& Get() { return Service::Get<UpdateLoop>(); }

    UpdateLoop();

    void Add(Component& component);
    void Remove(Component& component);

    void DestroyLater(Ref<Node> target, float delay);
    /// Frees it when the frame is over, since one of its functions may still be running.
    void Bury(std::unique_ptr<Object> remains) { m_graveyard.push_back(std::move(remains)); }

    void NoteWoken(const TypeInfo& type) { m_wokenTypes.insert(&type); }
    const std::unordered_set<const TypeInfo*>& WokenTypes() const { return m_wokenTypes; }

    void Step(Phase phase) override;
    void Shutdown() override { m_graveyard.clear(); }

private:
    struct List {
        std::vector<Component*> components;  ///< one that stops leaves a null until the next tidying
        bool untidy = false;
    };

    /// A component about to start, with the order of its type, which the sort reads many times for each.
    struct Starting {
        int order;
        Ref<Component> component;
    };

    struct Doomed {
        Ref<Node> target;
        double at;
    };

    void Enlist(Component& component);
    void StartPending();
    void Run(FrameHook hook, void (Component::*function)());
    void Tidy(FrameHook hook);
    void DestroyDue();

    std::array<List, 3> m_lists;
    std::vector<Ref<Component>> m_unstarted;
    std::vector<Starting> m_starting;
    std::vector<Doomed> m_doomed;
    std::vector<std::unique_ptr<Object>> m_graveyard;
    std::unordered_set<const TypeInfo*> m_wokenTypes;
};

}  // namespace Engine
