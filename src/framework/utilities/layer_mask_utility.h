#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/scene/layers.h"
#include "engine/scene/node.h"

namespace QY::Functions::LayerMaskUtility {

/// Which layers' 2D bodies meet, told pair by pair: a layer that meets another is met by it.
class CollisionMatrix {
public:
    using Table = std::array<Engine::LayerMask, Engine::Layers::kCount>;

    static constexpr CollisionMatrix AllMeet() { return CollisionMatrix(Engine::LayerMask::All()); }
    static constexpr CollisionMatrix NoneMeet() { return CollisionMatrix(Engine::LayerMask{}); }

    constexpr CollisionMatrix& Meet(int layer, Engine::LayerMask others) {
        m_masks[layer] = m_masks[layer] | others;
        for (int other = 0; other < Engine::Layers::kCount; ++other) {
            if (others.Contains(other)) m_masks[other] = m_masks[other] | Engine::LayerMask::Of(layer);
        }
        return *this;
    }
    constexpr CollisionMatrix& KeepApart(int layer, Engine::LayerMask others) {
        m_masks[layer] = m_masks[layer] & ~others;
        for (int other = 0; other < Engine::Layers::kCount; ++other) {
            if (others.Contains(other)) m_masks[other] = m_masks[other] & ~Engine::LayerMask::Of(layer);
        }
        return *this;
    }

    /// Entry i is what layer i meets.
    constexpr const Table& Masks() const { return m_masks; }
    /// The same, each as the signed word that settings files hold.
    constexpr std::array<int32_t, Engine::Layers::kCount> Words() const {
        std::array<int32_t, Engine::Layers::kCount> words{};
        for (int layer = 0; layer < Engine::Layers::kCount; ++layer)
            words[layer] = static_cast<int32_t>(m_masks[layer].bits);
        return words;
    }

private:
    explicit constexpr CollisionMatrix(Engine::LayerMask each) { m_masks.fill(each); }

    Table m_masks{};
};

/// One mask for each of the layers 0 to 30; the last layer keeps its own. Throws when there are too few.
void SetCollisionMatrixFromConstants(std::span<const Engine::LayerMask> layerCollisionMasks);
void SetCollisionMatrixFromConstants(std::span<const int32_t> layerCollisionMasks);
bool IsInLayerMask(const Engine::Node& object, Engine::LayerMask layerMask);
/// The value of `layer` is taken as a layer's number, not as a set of layers.
bool CompareIsInLayerMask(Engine::LayerMask layer, Engine::LayerMask layerMask);

}  // namespace QY::Functions::LayerMaskUtility
