#pragma once

#include "engine/scene/behaviour.h"

/// Makes the first-run screens ready while the splash plays, once the hub's own load is over: their templates are read
/// a share a frame and their glyphs rasterised a few a frame, so that the frame in which one opens does neither. Holds
/// them until both have been seen. It belongs among the managers.
class FirstRunReadAhead : public Engine::Behaviour {
public:
    /// A screen's template, read over frames with its glyphs, or at once where that is done.
    static Engine::Task<Engine::AssetRef<Engine::Asset>> ReadAhead(std::string path);

private:
    void Start() override;
    Engine::Task<> ReadBoth();

    Engine::AssetRef<Engine::Asset> m_welcome, m_tour;
    bool m_firstSceneLoaded = false;
};
