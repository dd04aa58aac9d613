#pragma once

#include "engine/input/input_feed.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

/// On the default screen of 1280 by 720, a canvas unit is a pixel.
class UiTest : public EngineTest {
protected:
    /// An overlay canvas with these children, laid out.
    void SpawnCanvas(const std::string& children) {
        canvas = Spawn("name: Canvas\ncomponents: {Canvas: {}}\nchildren:\n" + children);
        Step();
    }

    template <class T = Engine::RectTransform>
    T& Get(std::string_view path) const {
        return *canvas->FindChild(path)->GetComponent<T>();
    }

    void Tap(Engine::Vec2 point) { Drag(point, point, 0); }
    /// `holdFrames` of stillness before the release take the speed out of it.
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames, int holdFrames = 0) {
        Engine::InputFeed::Press(0, from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            Engine::InputFeed::Move(0, Engine::Lerp(from, to, float(i) / float(frames)));
            Step();
        }
        Step(holdFrames);
        Engine::InputFeed::Release(0);
        Step();
    }

    Engine::Ref<Engine::SceneObject> canvas;
};

inline testing::AssertionResult Near(const Engine::Rect& actual, const Engine::Rect& expected) {
    constexpr float kTolerance = 0.05f;
    if (Engine::Distance(actual.Min(), expected.Min()) + Engine::Distance(actual.Max(), expected.Max()) < kTolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << actual.x << ", " << actual.y << ", " << actual.width << ", " << actual.height;
}
