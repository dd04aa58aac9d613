#pragma once

#include "engine/scene/behaviour.h"

class UIScrollLooper;

/// What the two worlds' strips of tiles have in common.
namespace Catalogues {

/// A tile of a strip, which swells in front of its neighbours when it is tapped.
class MenuTile : public Engine::Behaviour {
public:
    void ResetSibling() { GetTransform().SetSiblingIndex(m_siblingIndex); }

protected:
    void Swell(Engine::Ref<Engine::Transform> part);

private:
    int m_siblingIndex = -1;
};

/// A strip that is too short to scroll has nowhere to go back to, and stays centred.
void RewindStrip(UIScrollLooper& scroller);
/// From nothing, one after another.
void GrowTiles(const Engine::Transform& content, float delay = 0);
void ShrinkTiles(const Engine::Transform& content, float seconds, float delay = 0);

}  // namespace Catalogues
