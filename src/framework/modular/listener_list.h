#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/asset.h"

namespace QY::Modular {

/// What the three kinds of game event share: a data asset with a list that holds each listener once.
template <class Listener>
class ListenerList : public Engine::DataAsset {
public:
    void RegisterListener(Engine::Ref<Listener> listener) {
        if (!IsRegistered(listener)) listeners.push_back(listener);
    }
    void UnregisterListener(Engine::Ref<Listener> listener) { std::erase(listeners, listener); }
    void RemoveAllListeners() { listeners.clear(); }

    void AfterLoad() override { RemoveAllListeners(); }

protected:
    /// Walks a copy, since an answer may register and unregister; those unregistered meanwhile are skipped.
    template <class Function>
    void ForEachLastToFirst(Function visit) {
        const std::vector<Engine::Ref<Listener>> copy = listeners;
        for (auto listener = copy.rbegin(); listener != copy.rend(); ++listener) {
            if (IsRegistered(*listener)) visit(*listener);
        }
    }

    std::vector<Engine::Ref<Listener>> listeners;

private:
    bool IsRegistered(Engine::Ref<Listener> listener) const {
        return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
    }
};

}  // namespace QY::Modular
