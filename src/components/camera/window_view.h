#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

/// A window in a wall onto a world seen by a camera of its own, such as a street far above a room. The camera draws
/// only what the window shows, into a picture of the window's size on the screen, which `view` shows in the window's
/// place; what the wall hides of that world is never drawn. The window is this object: its middle, and `size` in
/// the world of the main camera. `seenSize` sets the far world's scale: half the screen's height, in its units, as
/// if `camera` showed it across the whole screen. The camera keeps its object's parent, which may move it about the
/// far world; the window sets only its place under that parent, and its size.
class WindowView : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<WindowView>& type);

    Engine::Vec2 size{1, 1};
    float seenSize = 5;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::SpriteRenderer> view;

private:
    void LateUpdate() override;

    Engine::AssetRef<Engine::Texture> m_picture;
};
