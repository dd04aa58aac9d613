/*
 * Measures moving sprites in two ways: the engine's frame without drawing, and its drawn frame
 * against a hand-written OpenGL loop. Scatter gives both sides of the comparison the same starting
 * motions, and Motion::Advance moves them by the same rule, in Bouncer for the engine and in
 * BareLoop::RunFrame for the yardstick. The drawn comparison needs a window attached before any
 * OpenGL call, and waits for the GPU after each side's frame so that neither pays for the other's
 * work.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"

using namespace Engine;

namespace {

constexpr int kSpritePixels = 64;
constexpr Vec2 kHalfScreen{640, 360};  ///< the camera shows one unit a pixel

struct Motion {
    Vec2 position, velocity;

    void Advance() {
        position += velocity * Time::kStep;
        for (const int axis : {0, 1}) {
            // The position may pass the edge by part of a step. It is not clamped, because the
            // next step has the same length and brings it back inside before the sign is tested
            // again.
            if (std::abs(position[axis]) > kHalfScreen[axis]) velocity[axis] = -velocity[axis];
        }
    }
};

std::vector<Motion> Scatter(int64_t count) {
    std::vector<Motion> motions;
    for (int i = 0; i < count; ++i) {
        // Depends on the index alone, so that two calls with one count give equal lists. Index 0
        // lands in the corner (-640, -360); index 1 has a spread of about (0.755, 0.570) and lands
        // near (326, 50).
        const Vec2 spread = glm::fract(Vec2(0.7548777f, 0.5698403f) * float(i));
        motions.push_back({(spread * 2.f - 1.f) * kHalfScreen, Direction(float(i)) * 100.f});
    }
    return motions;
}

struct Bouncer : Behaviour {
    void Update() override {
        motion.Advance();
        GetTransform().SetLocalPositionXY(motion.position);
    }

    Motion motion;
};

// Half transparent, so that overlapping sprites have to be blended.
Pixels Picture() { return Pixels::Filled(kSpritePixels, kSpritePixels, {1, 0.5f, 0.2f, 0.5f}); }

void BuildScene(int64_t count) {
    // The size is half the camera's height: 360 units for the 720 pixels of the window. With the
    // sprite's 1 pixel a unit below, a picture of 64 pixels covers 64 on the screen.
    SceneObject::Create("Camera")->AddComponent<Camera>()->orthographicSize = kHalfScreen.y;
    const AssetRef<Sprite> sprite = Sprite::Create(Texture::Create(Picture()), Vec2(0.5f), 1);
    for (const Motion& motion : Scatter(count)) {
        const Ref<SceneObject> object = SceneObject::Create("Sprite");
        object->AddComponent<SpriteRenderer>()->sprite = sprite;
        object->AddComponent<Bouncer>()->motion = motion;
    }
}

/// The yardstick: the same quads from a plain array, in one call. Its OpenGL objects end with the context.
class BareLoop {
public:
    // Needs a current OpenGL context. The program is created in the initialiser list because
    // AttachShader already uses it in the body.
    explicit BareLoop(int64_t count) : m_motions(Scatter(count)), m_program(glCreateProgram()) {
        AttachShader(GL_VERTEX_SHADER,
                     "in vec4 v; out vec2 uv; void main() { uv = v.zw; gl_Position = vec4(v.xy, 0, 1); }");
        AttachShader(GL_FRAGMENT_SHADER,
                     "uniform sampler2D t; in vec2 uv; out vec4 color; void main() { color = texture(t, uv); }");
        glLinkProgram(m_program);
        glGenVertexArrays(1, &m_vertexArray);
        glGenBuffers(1, &m_buffer);
        glGenTextures(1, &m_texture);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSpritePixels, kSpritePixels, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     Picture().data.data());
        // The default filter reads mipmaps. This texture has one level, and would count as
        // incomplete without this line.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }

    void RunFrame() {
        // Clearing keeps the capacity, so that later frames fill the array without allocating.
        m_vertices.clear();
        for (Motion& motion : m_motions) {
            motion.Advance();
            for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
                // Two triangles of three corners each, straight in clip space. For a sprite at the
                // origin the corner (1, 1) is 32 pixels out on both axes, which gives 32 / 640 =
                // 0.05 and 32 / 360 = 0.089.
                m_vertices.emplace_back((motion.position + (uv - 0.5f) * float(kSpritePixels)) / kHalfScreen, uv);
            }
        }
        // The engine draws in the same context between two of these frames, so the state is set
        // anew each time. The sampler is left at its initial value 0, which is texture unit 0.
        glUseProgram(m_program);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glBindVertexArray(m_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
        glBufferData(GL_ARRAY_BUFFER, m_vertices.size() * sizeof(Vec4), m_vertices.data(), GL_STREAM_DRAW);
        // Takes its data from the buffer bound to GL_ARRAY_BUFFER at this moment, so the binding
        // has to come first.
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnableVertexAttribArray(0);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, m_vertices.size());
    }

private:
    void AttachShader(GLenum stage, const char* code) const {
        const GLuint shader = glCreateShader(stage);
        // The version line must open the shader; OpenGL joins the two strings in order.
        const char* texts[] = {"#version 300 es\nprecision highp float;\n", code};
        glShaderSource(shader, 2, texts, nullptr);
        glCompileShader(shader);
        glAttachShader(m_program, shader);
    }

    std::vector<Motion> m_motions;
    std::vector<Vec4> m_vertices;
    GLuint m_program, m_vertexArray = 0, m_buffer = 0, m_texture = 0;
};

double MillisecondsToFinish(const auto& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    // OpenGL calls may return before the GPU has done the work. Without the wait, the rest of this
    // frame would be counted in the next measurement.
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Aim: 2 ms for 10,000, growing linearly. The first frame starts every component of the scene and is timed apart:
/// at 100,000 a repetition holds some twenty frames, so that it would otherwise weigh in the steady figure.
void MovingSpritesWithoutRasteriser(benchmark::State& state) {
    Runtime runtime;
    BuildScene(state.range(0));
    const auto start = std::chrono::steady_clock::now();
    runtime.Step();
    Graphics::MeasureFrame();
    state.counters["first_frame_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (auto _ : state) {
        runtime.Step();
        Graphics::MeasureFrame();
    }
}
BENCHMARK(MovingSpritesWithoutRasteriser)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

/// Aim: a ratio of 1.1. The two take turns, so that a busy machine slows both alike.
void MovingSpritesAgainstBareLoop(benchmark::State& state) {
    Window window("bench", {int(kHalfScreen.x) * 2, int(kHalfScreen.y) * 2}, WindowMode::OffScreen);
    Runtime runtime;
    // Comes before the scene and BareLoop, whose constructor already calls OpenGL.
    window.Attach();
    BuildScene(state.range(0));
    BareLoop bare(state.range(0));
    const auto engineFrame = [&] {
        runtime.Step(true);
        Graphics::DrawFrame();
    };
    const auto bareFrame = [&] { bare.RunFrame(); };
    // One untimed frame each, so that first-time work such as filling buffers stays out of the
    // sums.
    MillisecondsToFinish(engineFrame);
    MillisecondsToFinish(bareFrame);

    double engineTime = 0, bareTime = 0;
    for (auto _ : state) {
        engineTime += MillisecondsToFinish(engineFrame);
        bareTime += MillisecondsToFinish(bareFrame);
    }
    // The library's own time covers both frames together, so the separate figures are sums divided
    // by the iterations.
    state.counters["engine_ms"] = {engineTime, benchmark::Counter::kAvgIterations};
    state.counters["bare_ms"] = {bareTime, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = engineTime / bareTime;
}
BENCHMARK(MovingSpritesAgainstBareLoop)->Arg(10000)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
