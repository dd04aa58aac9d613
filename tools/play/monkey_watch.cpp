#include "play/monkey_watch.h"

#include <limits>

#include "app_shell/ui/ui_manager.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "play/failure.h"
#include "play/screen_place.h"
#include "play/targets.h"
#include "play/way_home.h"

namespace Play {
namespace {

using namespace Engine;

constexpr int64_t kLookFrames = Time::kFramesPerSecond;
/// A loading screen or an ending may hide the way home for a while, and a task at one of Dunmarrow's work sites hides
/// it until it is done, which took a random hand up to 34 s.
constexpr int64_t kLongestWithoutWayHomeFrames = 60 * Time::kFramesPerSecond;
/// A gate that lets a parent through hands over at once, or after a short check that the network is there.
constexpr int64_t kGateGraceFrames = 10 * Time::kFramesPerSecond;
constexpr int64_t kNever = std::numeric_limits<int64_t>::min() / 2;
constexpr char kParentsArea[] = "ParentsArea";

}  // namespace

MonkeyWatch::MonkeyWatch() : m_searchedFrame(kNever), m_gateSeenFrame(kNever), m_visitFrame(kNever) {}

void MonkeyWatch::Follow() {
    const int64_t frame = Time::Frame();
    if (QY::UIManager::IsGateShowing()) m_gateSeenFrame = frame;
    if (!m_parentsArea && frame - m_searchedFrame >= kLookFrames) {
        m_searchedFrame = frame;
        const std::vector<Ref<SceneObject>> found = Targets::Find(kParentsArea);
        if (!found.empty()) m_parentsArea = found.front();
    }
    if (!m_parentsArea || !ScreenPlace::Of(*m_parentsArea).visible) {
        m_visitFrame = kNever;
    } else if (m_visitFrame == kNever) {
        m_visitFrame = frame;
    }
}

void MonkeyWatch::Begin() {
    m_lookedFrame = m_wayHomeSeenFrame = Time::Frame();
    m_linksSeen = Device::OpenedLinks().size();
}

void MonkeyWatch::Check() {
    const int64_t frame = Time::Frame();
    if (frame - m_lookedFrame >= kLookFrames) LookAround(frame);

    const std::vector<std::string>& links = Device::OpenedLinks();
    if (links.size() == m_linksSeen) return;
    m_linksSeen = links.size();
    if (!IsBehindGate(frame)) {
        throw Failure("{} was opened, and the gate was not in front in the last {} s nor during the parents' visit",
                      links.back(), kGateGraceFrames / Time::kFramesPerSecond);
    }
}

void MonkeyWatch::LookAround(int64_t frame) {
    m_lookedFrame = frame;
    if (WayHome::AtCarousel() || WayHome::FindWayBack()) {
        m_wayHomeSeenFrame = frame;
    } else if (frame - m_wayHomeSeenFrame > kLongestWithoutWayHomeFrames) {
        throw Failure("no way home could be tapped for {} s", kLongestWithoutWayHomeFrames / Time::kFramesPerSecond);
    }
}

bool MonkeyWatch::IsBehindGate(int64_t frame) const {
    if (frame - m_gateSeenFrame <= kGateGraceFrames) return true;
    // The gate opens the area, so it is seen just before the visit begins.
    return m_visitFrame != kNever && m_gateSeenFrame >= m_visitFrame - kGateGraceFrames;
}

}  // namespace Play
