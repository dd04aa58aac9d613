#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace Engine {

/// Calls `Advance(seconds)` in one phase of every frame on the things that have joined, in the order of joining.
/// They may join and leave from within that call.
template <class T, Phase kPhase>
class PhaseList : public Service {
public:
    PhaseList() { Subscribe(kPhase); }

    static void Join(T& member) { Get<PhaseList>().m_members.emplace_back(member); }
    static void Leave(T& member) {
        if (auto* list = Find<PhaseList>()) std::ranges::replace(list->m_members, Ref<T>(member), Ref<T>());
    }

    void Step(Phase) override {
        std::erase(m_members, nullptr);
        for (size_t i = 0; i < m_members.size(); ++i) {
            if (const Ref<T> member = m_members[i])
                Guarded(member.GetHandle(), [&] { member->Advance(Time::Delta()); });
        }
    }

private:
    std::vector<Ref<T>> m_members;
};

}  // namespace Engine
