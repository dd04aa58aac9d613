/*
 * Turns input that arrives at any time between frames into one steady picture for each frame. The
 * InputFeed functions change only the fed side: the fingers, the hover position and the key bits.
 * Step then copies that side into the touches and key sets that the Input functions read. A finger
 * links the two sides through its id, which it gets when its touch is first published.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "engine/core/service.h"
#include "engine/input/input_feed.h"

namespace Engine {
namespace {

/// Collects what is fed between frames, and publishes it once at the start of each.
class InputState : public Service {
public:
    using Keys = std::bitset<32>;

    /// A finger as it was last fed.
    struct Finger {
        InputFeed::Pointer pointer;
        // Published first, even if the finger has moved on by then, so that a touch begins where
        // it was pressed.
        Vec2 pressPosition;
        Vec2 position;
        // Set on release or cancellation, and kept until the touch has shown it for one frame.
        std::optional<TouchPhase> ending;
        std::optional<int> id;  ///< once it has been published
    };

    InputState() { Subscribe(Phase::Input); }

    void Step(Phase) override {
        // The order matters. Forgetting first frees ids for new fingers, and advancing before
        // admitting leaves a new touch as Began for a whole frame.
        ForgetLiftedFingers();
        AdvanceTouches();
        AdmitNewFingers();
        hover = fedHover;
        keysWentDown = std::exchange(fedPresses, {});
        // A key pressed and released between two frames is no longer in fedKeys, but its press
        // still makes it held for this one.
        keysHeld = fedKeys | keysWentDown;
    }

    void OnFocus(bool focused) override {
        if (!focused) CancelAll();
    }

    void CancelAll() {
        // A finger that was already released keeps its Ended.
        for (Finger& finger : fingers) finger.ending = finger.ending.value_or(TouchPhase::Canceled);
        fedKeys.reset();
    }

    Finger* FindPressed(InputFeed::Pointer pointer) {
        // A pointer may have an older finger whose ending is still to be published, so only one
        // without an ending counts as pressed.
        const auto found = std::ranges::find_if(fingers, [&](auto& f) { return f.pointer == pointer && !f.ending; });
        return found == fingers.end() ? nullptr : &*found;
    }

    std::vector<Finger> fingers;
    std::optional<Vec2> fedHover;
    Keys fedKeys, fedPresses;

    std::vector<Touch> touches;
    std::optional<Vec2> hover;
    Keys keysWentDown, keysHeld;

private:
    void ForgetLiftedFingers() {
        // Fingers go before touches, because the test looks up each finger's touch, which must
        // still be listed.
        std::erase_if(fingers,
                      [](const Finger& finger) { return finger.id && Input::FindTouch(*finger.id)->IsOver(); });
        std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    }

    void AdvanceTouches() {
        for (Touch& touch : touches) {
            const Finger& finger = *std::ranges::find(fingers, touch.id, &Finger::id);
            // The delta is measured from the last published position. A finger pressed at x = 100,
            // moved to 130 and released within one frame shows as Began at 100, then as Ended at
            // 130 with a delta of 30.
            touch.delta = finger.position - touch.position;
            touch.position = finger.position;
            touch.phase = finger.ending.value_or(touch.delta == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved);
        }
    }

    void AdmitNewFingers() {
        for (Finger& finger : fingers) {
            // The second press of a quick double click waits for the first to be gone, and so gets its id again.
            const bool isFirstOfPointer = &*std::ranges::find(fingers, finger.pointer, &Finger::pointer) == &finger;
            if (finger.id || !isFirstOfPointer) continue;
            finger.id = LowestFreeId();
            touches.push_back(
                {.id = *finger.id, .position = finger.pressPosition, .startPosition = finger.pressPosition});
        }
    }

    static int LowestFreeId() {
        // With ids 0 and 2 in use, the next finger gets 1.
        int id = 0;
        while (Input::FindTouch(id)) ++id;
        return id;
    }
};

InputState& Current() { return Service::Get<InputState>(); }

size_t BitOf(Key key) { return static_cast<size_t>(key); }

}  // namespace

std::span<const Touch> Input::Touches() { return Current().touches; }

const Touch* Input::FindTouch(int id) {
    const std::span<const Touch> touches = Touches();
    const auto found = std::ranges::find(touches, id, &Touch::id);
    return found == touches.end() ? nullptr : &*found;
}

std::optional<Vec2> Input::HoverPosition() { return Current().hover; }
bool Input::KeyWentDown(Key key) { return Current().keysWentDown[BitOf(key)]; }
bool Input::KeyHeld(Key key) { return Current().keysHeld[BitOf(key)]; }

void InputFeed::Press(Pointer pointer, Vec2 position) {
    // A second press without a release ends the earlier finger, so a pointer has at most one
    // pressed finger.
    Release(pointer);
    auto& fingers = Current().fingers;
    // Lifted fingers count towards the limit until they are forgotten. A press beyond it is
    // dropped, and its later moves and release find no finger.
    if (fingers.size() < Input::kMaxTouches) fingers.push_back({pointer, position, position});
}

void InputFeed::Move(Pointer pointer, Vec2 position) {
    if (auto* finger = Current().FindPressed(pointer)) finger->position = position;
}

void InputFeed::Release(Pointer pointer) {
    if (auto* finger = Current().FindPressed(pointer)) finger->ending = TouchPhase::Ended;
}

void InputFeed::Hover(std::optional<Vec2> position) { Current().fedHover = position; }

void InputFeed::PressKey(Key key) {
    Current().fedKeys.set(BitOf(key));
    Current().fedPresses.set(BitOf(key));
}

void InputFeed::ReleaseKey(Key key) { Current().fedKeys.reset(BitOf(key)); }
void InputFeed::CancelAll() { Current().CancelAll(); }

}  // namespace Engine
