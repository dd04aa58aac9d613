#include "play/monkey_watch.h"

#include "app_shell/ui/ui_manager.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "play/failure.h"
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
constexpr char kParentsArea[] = "ParentsArea";

}  // namespace

void MonkeyWatch::Begin() {
    m_lookedFrame = m_wayHomeSeenFrame = Time::Frame();
    m_parentSeenFrame = Time::Frame() - kGateGraceFrames - 1;
    m_linksSeen = Device::OpenedLinks().size();
}

void MonkeyWatch::Check() {
    const int64_t frame = Time::Frame();
    if (QY::UIManager::IsGateShowing()) m_parentSeenFrame = frame;
    if (frame - m_lookedFrame >= kLookFrames) LookAround(frame);

    const std::vector<std::string>& links = Device::OpenedLinks();
    if (links.size() == m_linksSeen) return;
    m_linksSeen = links.size();
    if (frame - m_parentSeenFrame > kGateGraceFrames && !Targets::IsVisible(kParentsArea)) {
        throw Failure("{} was opened, with neither the gate nor the parents' area in front in the last {} s",
                      links.back(), kGateGraceFrames / Time::kFramesPerSecond);
    }
}

void MonkeyWatch::LookAround(int64_t frame) {
    m_lookedFrame = frame;
    if (Targets::IsVisible(kParentsArea)) m_parentSeenFrame = frame;
    if (WayHome::AtCarousel() || WayHome::FindWayBack()) {
        m_wayHomeSeenFrame = frame;
    } else if (frame - m_wayHomeSeenFrame > kLongestWithoutWayHomeFrames) {
        throw Failure("no way home could be tapped for {} s", kLongestWithoutWayHomeFrames / Time::kFramesPerSecond);
    }
}

}  // namespace Play
