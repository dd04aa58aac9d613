#pragma once

#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

/// An engine with a main camera at the origin, ten units high, and fingers that are placed in the world.
/// Each call runs a frame.
class TouchTest : public EngineTest {
protected:
    void Press(Engine::Vec2 point, int finger = 0) {
        Engine::InputFeed::Press(finger, ToScreen(point));
        Step();
    }
    void Move(Engine::Vec2 point, int finger = 0) {
        Engine::InputFeed::Move(finger, ToScreen(point));
        Step();
    }
    void Release(int finger = 0) {
        Engine::InputFeed::Release(finger);
        Step();
    }
    void Tap(Engine::Vec2 point) {
        Press(point);
        Release();
    }

    Engine::Ref<Engine::SceneObject> SpawnDisc(const std::string& name, Engine::Vec3 place) {
        return Spawn(fmt::format("{{name: {}, position: [{}, {}, {}], components: {{CircleCollider: {{radius: 1}}}}}}",
                                 name, place.x, place.y, place.z));
    }

    Engine::Ref<Engine::Camera> camera =
        Spawn("{name: Camera, tag: MainCamera, position: [0, 0, -10], components: {Camera: {}}}")
            ->GetComponent<Engine::Camera>();

private:
    Engine::Vec2 ToScreen(Engine::Vec2 point) const { return Engine::Vec2(camera->WorldToScreen({point, 0})); }
};
