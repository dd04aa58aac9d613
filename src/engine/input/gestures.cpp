/*
 * Routes each new finger to gestures and moves every gesture that holds fingers through its states
 * once a frame. Step drops gestures that are gone, distributes the touches that have just begun,
 * and then advances the gestures in the order in which they were added. Advancing refreshes the
 * readings, asks for a verdict while the gesture is waiting, and reports the result. The functions
 * at the end pass requests on to the one GestureSystem service.
 */
#include "engine/input/gestures.h"

#include <algorithm>

#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/input/touch_probe.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kScreenHeightUnits = 4.5f;

// False when either reference is empty, so an unbound gesture, which has no view, never matches a
// hit.
bool IsWithin(const Ref<SceneObject>& object, const Ref<SceneObject>& root) {
    return object && root && object->GetTransform().IsChildOf(root->GetTransform());
}

}  // namespace

/// Hands new fingers to the gestures that may have them, and settles which gestures get to begin.
class GestureSystem : public Service {
public:
    GestureSystem() { Subscribe(Phase::Gestures); }

    void Add(std::unique_ptr<Gesture> gesture, Callback<Gesture&> onState) {
        gesture->m_onState = std::move(onState);
        m_gestures.push_back(std::move(gesture));
    }

    /// Its memory lasts until the next step, because it may be in the middle of a report.
    static void Remove(Gesture& gesture) { gesture.Remove(); }

    void Step(Phase) override {
        // Gestures are deleted only here, before any report of this step, so one that is removed
        // inside its own report stays in memory until the report has returned.
        std::erase_if(m_gestures, [](const auto& gesture) { return IsGone(*gesture); });
        if (m_gestures.empty()) return;
        // All new fingers are handed out before any gesture advances, so two that land in the same
        // frame are judged together.
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase == TouchPhase::Began) Distribute(touch);
        }
        // By index: a report may add gestures.
        for (size_t i = 0; i < m_gestures.size(); ++i) {
            // A gesture added by a report has no fingers yet and waits for a later one. One that
            // was reset or removed earlier in this loop is skipped too.
            if (!IsGone(*m_gestures[i]) && !m_gestures[i]->m_touches.empty()) Advance(*m_gestures[i]);
        }
    }

    void Shutdown() override { m_gestures.clear(); }

    Gestures::CaptureRule captureRule = nullptr;
    std::vector<Ref<SceneObject>> passThrough;

private:
    static bool IsGone(const Gesture& gesture) {
        // An empty view means a destroyed object only if the gesture was bound; otherwise the view
        // was empty from the start.
        return !gesture.GetHandle().Alive() || !gesture.m_onState || (gesture.m_bound && !gesture.m_view);
    }

    void Distribute(const Touch& touch) {
        bool taken = false;
        for (const TouchHit& hit : TouchProbe::HitsAt(touch.position)) {
            // Taken before the inner loop, so exclusive gestures that match the same hit all get
            // the finger, and only hits farther back are closed to them.
            const bool takenInFront = taken;
            for (const auto& gesture : m_gestures) {
                if (!IsWithin(hit.object, gesture->m_view) || (gesture->exclusive && takenInFront)) continue;
                gesture->Offer(touch);
                taken = true;
            }
            // A capturing hit hides the finger from the hits behind it and also from the unbound
            // gestures below.
            if (Captures(hit)) return;
        }
        for (const auto& gesture : m_gestures) {
            if (!gesture->m_bound) gesture->Offer(touch);
        }
    }

    bool Captures(const TouchHit& hit) const {
        // Pass-through objects come before the rule, which therefore cannot make them capture.
        if (std::ranges::any_of(passThrough, [&](const auto& root) { return IsWithin(hit.object, root); }))
            return false;
        return captureRule ? captureRule(*hit.object).value_or(hit.captures) : hit.captures;
    }

    void Advance(Gesture& gesture) {
        const bool lifted = gesture.FollowTouches();
        if (!gesture.IsActive()) {
            TryToBegin(gesture, lifted);
        } else if (!lifted) {
            gesture.Report(GestureState::Executing);
        }
        // The state is read again because TryToBegin may just have changed it. A tap recognized as
        // it lifts reports Began and Ended in one frame, unless its Began report reset it.
        if (lifted && gesture.IsActive()) gesture.Report(GestureState::Ended);
    }

    void TryToBegin(Gesture& gesture, bool lifted) {
        using Verdict = Gesture::Verdict;
        // The newest finger is last. If it was canceled there is no verdict, so a tap that loses
        // the focus does not count as lifted.
        const bool canceled = gesture.m_touches.back().phase == TouchPhase::Canceled;
        const bool judgeable = !canceled && std::ssize(gesture.m_touches) >= gesture.minTouches;
        const Verdict verdict = judgeable ? gesture.Judge(lifted) : Verdict::Undecided;

        // A recognized gesture that is shut out falls to the branch below and fails, which lets go
        // of its fingers; it does not wait for its turn.
        if (verdict == Verdict::Recognized && !IsShutOut(gesture)) {
            // Rivals lose their fingers before Began is reported. Once a pan begins, a tap on the
            // same object can no longer be recognized from that finger.
            ResetRivalsOf(gesture);
            gesture.Report(GestureState::Began);
        } else if (verdict != Verdict::Undecided || lifted) {
            gesture.Report(GestureState::Failed);
        }
    }

    bool IsShutOut(const Gesture& gesture) const {
        return gesture.exclusive && std::ranges::any_of(m_gestures, [&](const auto& other) {
                   // Gestures of the same object do not shut each other out, and active gestures
                   // without a view are not counted.
                   return other->IsActive() && other->m_view && other->m_view != gesture.m_view;
               });
    }

    void ResetRivalsOf(const Gesture& winner) {
        // Unbound gestures all have an empty view, so without this check they would pass for
        // gestures of one object and reset each other.
        if (!winner.m_bound) return;
        for (const auto& other : m_gestures) {
            if (other.get() != &winner && other->m_view == winner.m_view && other->GivesWay()) other->Reset();
        }
    }

    std::vector<std::unique_ptr<Gesture>> m_gestures;
};

void Gestures::Adopt(std::unique_ptr<Gesture> gesture, Callback<Gesture&> onState) {
    Service::Get<GestureSystem>().Add(std::move(gesture), std::move(onState));
}

void Gestures::Remove(Ref<Gesture> gesture) {
    if (gesture) GestureSystem::Remove(*gesture);
}

void Gestures::SetCaptureRule(CaptureRule rule) { Service::Get<GestureSystem>().captureRule = rule; }

void Gestures::SetPassThrough(Ref<SceneObject> object, bool passes) {
    auto& objects = Service::Get<GestureSystem>().passThrough;
    // Dropping the old entry first keeps an object from being listed twice; entries of destroyed
    // objects go at the same time.
    std::erase_if(objects, [&](const auto& listed) { return !listed || listed == object; });
    if (passes) objects.push_back(object);
}

float Gestures::PixelsToUnits(float pixels) {
    // On a screen 900 pixels high, 90 pixels are 90 * 4.5 / 900 = 0.45 units.
    return pixels * kScreenHeightUnits / static_cast<float>(Screen::Height());
}

}  // namespace Engine
