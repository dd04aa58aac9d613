#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace DM {

class SpawnedDrop;

/// Lets the drops of a pool fall one after the other. It starts switched off: set `animate`, from an animator say.
class RainMaker : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<RainMaker>& type);

    /// Takes a drop back into the pool.
    void ResetDrop(SpawnedDrop& drop) const;
    /// Of all the pooled drops, in the pool's order; the active ones are falling.
    const std::vector<Engine::Ref<Engine::Transform>>& DropTransforms() const { return m_dropTransforms; }

    Engine::AssetRef<Engine::Template> rainTemplate;  ///< holds a `SpawnedDrop`
    bool animate = false;
    int maxNumberOfDrops = 200;
    float timeToInstantiate = 0.2f;  ///< seconds between two drops
    float angle = 30;                ///< degrees within which a drop is tilted
    float randomPosForce = 0.5f;     ///< how far from here a drop may start
    float dropSpeed = 2;
    std::vector<Engine::Ref<SpawnedDrop>> rainDrops;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Release(SpawnedDrop& drop);

    Engine::Ref<Engine::SceneObject> rainParent;
    std::vector<Engine::Ref<Engine::Transform>> m_dropTransforms;
    size_t currIndex = 0;
    float timer = 0;
};

}  // namespace DM
