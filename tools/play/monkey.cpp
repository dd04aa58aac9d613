#include "play/monkey.h"

#include "engine/render/screen.h"

namespace Play {
namespace {

using namespace Engine;

/// Clear of the fingers that a script numbers.
constexpr InputFeed::Pointer kFirstPointer = 1000;
/// For each finger that is up, in each frame. Mostly one finger plays, as only then do many things answer.
constexpr float kPressChance[] = {0.15f, 0.008f, 0.004f, 0.003f};
constexpr float kTapShare = 0.55f;
constexpr float kDragShareOfRest = 0.7f;
constexpr int kLongestTapFrames = 8;
constexpr int kLongestHoldFrames = 90;

}  // namespace

void Monkey::Act() {
    for (size_t i = 0; i < m_fingers.size(); ++i) {
        Finger& finger = m_fingers[i];
        if (finger.framesLeft == 0) {
            if (m_random.Chance(kPressChance[i])) Press(kFirstPointer + i, finger);
            continue;
        }
        finger.position += (finger.goal - finger.position) / static_cast<float>(finger.framesLeft);
        InputFeed::Move(kFirstPointer + i, finger.position);
        if (--finger.framesLeft == 0) InputFeed::Release(kFirstPointer + i);
    }
}

void Monkey::LetGo() {
    for (size_t i = 0; i < m_fingers.size(); ++i) InputFeed::Release(kFirstPointer + i);
    m_fingers = {};
}

void Monkey::Press(InputFeed::Pointer pointer, Finger& finger) {
    const bool taps = m_random.Chance(kTapShare);
    finger.framesLeft =
        taps ? m_random.Range(1, kLongestTapFrames) : m_random.Range(kLongestTapFrames, kLongestHoldFrames);
    finger.position = AnyPoint();
    finger.goal = !taps && m_random.Chance(kDragShareOfRest) ? AnyPoint() : finger.position;
    InputFeed::Press(pointer, finger.position);
}

Vec2 Monkey::AnyPoint() { return Vec2{m_random.Value(), m_random.Value()} * (Screen::Size() - 1.0f); }

}  // namespace Play
