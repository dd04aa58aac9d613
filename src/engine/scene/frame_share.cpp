/*
 * Keeps a tally of the components built in the current frame and lets a routine hold back until
 * its own batch fits. Wait reserves nothing: the tally grows only when Count is called for
 * building that has happened.
 */
#include "engine/scene/frame_share.h"

#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/scene/hierarchy.h"

namespace Engine::FrameShare {
namespace {

struct FrameBuilding {
    int64_t frame = -1;
    size_t components = 0;

    static size_t& ThisFrame() {
        FrameBuilding& building = State<FrameBuilding>();
        // The first access in a new frame resets the tally, so nothing has to clear it between
        // frames.
        if (building.frame != Time::Frame()) building = {Time::Frame(), 0};
        return building.components;
    }
};

}  // namespace

Task<> Wait(size_t components) {
    const auto fits = [components] {
        return BuiltThisFrame() == 0 || BuiltThisFrame() + components <= kComponentsPerFrame;
    };
    // With 100 built and 80 asked for, 180 exceeds 160, so it waits and tests again next frame.
    for (int waited = 0; waited < kMostFramesWaited && !fits(); ++waited) co_await NextFrame{};
}

size_t ComponentsOf(const SceneObject& tree) {
    size_t count = 0;
    for (const auto& component : Hierarchy::ComponentsOf(tree)) count += component != nullptr;
    for (const auto& child : tree.ChildObjects()) count += ComponentsOf(*child);
    return count;
}

size_t BuiltThisFrame() { return FrameBuilding::ThisFrame(); }

void Count(size_t components) { FrameBuilding::ThisFrame() += components; }

}  // namespace Engine::FrameShare
