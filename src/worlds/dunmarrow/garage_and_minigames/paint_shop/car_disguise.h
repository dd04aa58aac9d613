#pragma once

#include <vector>

#include "components/looks/palettes.h"
#include "engine/render/sprite_renderer.h"

namespace DM {

/// A part of a vehicle that changes its sprite, or its palette, with the disguise. It starts in the one that the child
/// last drove out of the paint shop with. Its lists go by disguise id.
class CarDisguise : public Engine::Behaviour {
public:
    static constexpr size_t kDisguiseCount = 6;

    static void Describe(Engine::Type<CarDisguise>& type);

    /// Both of the next two.
    void PutOn(int disguiseID);
    void WearDisguise(int disguiseID);
    void ChangeColors(int disguiseID);

    bool changeDisguise = true;
    std::vector<Engine::AssetRef<Engine::Sprite>> disguises{kDisguiseCount};
    bool changeColors11 = false;
    std::vector<Color11> colors{kDisguiseCount};
    bool changeColors5 = false;  ///< holds over the eleven
    std::vector<Color5> colors5{kDisguiseCount};
    bool isNoel = false;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> noelAccessories;  ///< for Christmas, with disguise 0 only

private:
    void Start() override;

    bool m_painted = false;
};

}  // namespace DM
