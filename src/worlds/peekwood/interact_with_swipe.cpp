/*
 * Turns a held, moving finger into one of several effects, chosen by what lay under it when the
 * press began. Began stores the touched objects in m_results, and Executing keeps consulting that
 * list rather than asking again, so a press keeps its effect even when the finger slides onto
 * something else. The first hit decides between desert and magnifier, the last hit decides the
 * creeper, and the light spot goes by the name of this object. Ended has work to do only for the
 * desert, where a trail and a looping sound must be finished.
 */
#include "worlds/peekwood/interact_with_swipe.h"

#include "engine/input/gestures.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/core/constants.h"
#include "framework/input/gesture_utility.h"
#include "framework/utilities/file_utility.h"
#include "worlds/peekwood/search_model.h"

using namespace Engine;

namespace PEEKWOOD {

void InteractWithSwipePKW::Describe(Type<InteractWithSwipePKW>& type) {
    type.Field("trailTemplate", &InteractWithSwipePKW::trailTemplate);
    type.Field("brushParent", &InteractWithSwipePKW::brushParent);
    type.Field("lizard", &InteractWithSwipePKW::lizard);
    type.Field("scorpion", &InteractWithSwipePKW::scorpion);
    type.Field("snake", &InteractWithSwipePKW::snake);
    type.Field("playLoopSoundEvent", &InteractWithSwipePKW::playLoopSoundEvent);
    type.Field("stopLoopSoundEvent", &InteractWithSwipePKW::stopLoopSoundEvent);
    type.Field("loopSoundName", &InteractWithSwipePKW::loopSoundName);
    type.Field("gameHasStarted", &InteractWithSwipePKW::gameHasStarted).Required();
    type.Field("randomPositionsList", &InteractWithSwipePKW::randomPositionsList);
    type.Field("timeForStorm", &InteractWithSwipePKW::timeForStorm);
    type.Operation("RemoveGestureListener", &InteractWithSwipePKW::RemoveGestureListener);
    type.Check([](const InteractWithSwipePKW& self, Checker& checker) {
        const bool hides = self.snake || self.lizard || self.scorpion;
        // One assigned animal is enough to ask for three places: a snake alone with two places
        // fails, while no animals and no places pass.
        if (hides && self.randomPositionsList.size() < 3) checker.Fail("three animals need at least three places");
    });
}
ENGINE_REGISTER(InteractWithSwipePKW);

void InteractWithSwipePKW::Start() {
    m_longPress = Gestures::Add<LongPressGesture>({this, &InteractWithSwipePKW::StateUpdated});
    m_longPress->minimumDuration = kPressSeconds;
    // The animals are hidden only when all three are assigned; with one missing, the others stay
    // where they were put.
    if (snake && lizard && scorpion)
        GenerateRandomPosition({snake->GetTransform(), lizard->GetTransform(), scorpion->GetTransform()});
}

// Runs both as a registered operation and from OnDestroy, so it can be reached twice for the same
// object.
void InteractWithSwipePKW::RemoveGestureListener() { Gestures::Remove(m_longPress); }

void InteractWithSwipePKW::GenerateRandomPosition(const std::vector<Ref<Transform>>& animals) {
    if (animals.empty() || randomPositionsList.empty()) return;
    std::vector<size_t> free(randomPositionsList.size());
    // Holds indices into randomPositionsList, so the list itself is left alone. With four places
    // and a pick of 1, place 1 is taken and 0, 2, 3 remain; a second pick of 1 then means place 2.
    for (size_t i = 0; i < free.size(); ++i) free[i] = i;
    for (const Ref<Transform>& animal : animals) {
        // Places are drawn without putting back: with too few, the last animals stay where they are.
        if (free.empty()) return;
        const size_t pick = static_cast<size_t>(Random::Index(free.size()));
        const Ref<Transform>& place = randomPositionsList[free[pick]];
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
        // Only x and y change, so each animal keeps its depth. An empty animal or place entry
        // still uses up the drawn place.
        if (animal && place) animal->SetPositionXY(Vec2(place->Position()));
    }
}

// Without a main camera the screen coordinates come back unconverted, with the depth as z.
Vec3 InteractWithSwipePKW::ToWorld(const Gesture& gesture, float depth) {
    const Ref<Camera> camera = QY::Constants::Cam::Main();
    return camera ? camera->ScreenToWorld({gesture.Focus(), depth}) : Vec3(gesture.Focus(), depth);
}

// An empty list, a hit without an object, or an object without a model all count as no match, so
// callers need no tests of their own.
bool InteractWithSwipePKW::FirstIsOfType(const char* type) const {
    if (m_results.empty() || !m_results.front().object) return false;
    const Ref<SearchModelPKW> model = m_results.front().object->GetComponent<SearchModelPKW>();
    return model && model->searchModel && model->searchModel->searchModelType == type;
}

bool InteractWithSwipePKW::LastIsCreeperPoint() const {
    return !m_results.empty() && m_results.back().object && m_results.back().object->Name() == kCreeperPoint;
}

// The anchor is looked up by name on each call and nothing happens when it is absent, so renaming
// it in the scene stops the effect without an error. It keeps its own z.
void InteractWithSwipePKW::FollowWithAnchor(const char* anchor, const Gesture& gesture) const {
    if (const Ref<SceneObject> found = SceneObject::Find(anchor))
        found->GetTransform().SetPositionXY(Vec2(ToWorld(gesture, 0)));
}

void InteractWithSwipePKW::StateUpdated(LongPressGesture& gesture) {
    if (!gameHasStarted->value()) return;
    switch (gesture.State()) {
        case GestureState::Began:
            return Began(gesture);
        case GestureState::Executing:
            return Executing(gesture);
        case GestureState::Ended:
            return Ended();
        default:
            return;
    }
}

void InteractWithSwipePKW::Began(const Gesture& gesture) {
    m_results = QY::Functions::GestureUtility::GetTouchedObjects(gesture);
    if (m_results.empty()) return;
    // The press is reset when the front hit has no object, since the choice of effect starts from
    // that object.
    if (!m_results.front().object) return m_longPress->Reset();
    if (FirstIsOfType("DESERT")) {
        m_isScratchingDesert = true;
        if (trailTemplate && brushParent) {
            m_currentTrailPos = ToWorld(gesture, 1);
            const Ref<SceneObject> trail = Instantiate(
                trailTemplate->Owner(), {.parent = brushParent->GetTransform(), .position = m_currentTrailPos});
            // Activating the copy lets the template itself stay inactive in the scene.
            trail->SetActive(true);
            m_trailInstance = trail->GetComponent<TrailRenderer>();
        }
        if (playLoopSoundEvent && loopSoundName) playLoopSoundEvent->Raise({loopSoundName->value(), 1.f, false});
    }
    if (LastIsCreeperPoint()) {
        beginSwipe = ToWorld(gesture, 0);
        return;
    }
    if (Owner().Name() == kLightCollider) FollowWithAnchor(kLightAnchor, gesture);
}

void InteractWithSwipePKW::Executing(const Gesture& gesture) {
    if (m_results.empty()) return;
    if (FirstIsOfType("DESERT")) {
        m_currentTrailPos = ToWorld(gesture, 1);
        if (m_trailInstance) m_trailInstance->GetTransform().SetPosition(m_currentTrailPos);
        return;
    }
    if (FirstIsOfType("MAGNIFIER_GLASS")) return FollowWithAnchor(kMagnifierAnchor, gesture);
    if (LastIsCreeperPoint()) {
        endSwipe = ToWorld(gesture, 0);
        // Positive when the finger has moved down. From y 2.0 to 1.4 it is 0.6, which passes 0.5,
        // so a creeper at scale 0.7 is tweened to 0.8. Moving up by as much shortens it in the
        // same way.
        const float pulled = beginSwipe.y - endSwipe.y;
        const float scaleY = GetTransform().LocalScale().y;
        bool changed = false;
        if (pulled >= kCreeperPull && scaleY < kCreeperLongest) {
            Tweens::ScaleY(this, scaleY + kCreeperStep, kCreeperSeconds);
            changed = true;
        } else if (pulled <= -kCreeperPull && scaleY > kCreeperShortest) {
            Tweens::ScaleY(this, scaleY - kCreeperStep, kCreeperSeconds);
            changed = true;
        }
        // The start moves on only after a step. Small movements therefore add up until they reach
        // the threshold, and each further step needs a full pull of its own.
        if (changed) beginSwipe = endSwipe;
        return;
    }
    if (Owner().Name() == kLightCollider) FollowWithAnchor(kLightAnchor, gesture);
}

void InteractWithSwipePKW::Ended() {
    if (!m_isScratchingDesert) return;
    if (m_trailInstance) {
        // It goes once the last of its line has faded.
        m_trailInstance->emitting = false;
        Destroy(m_trailInstance->Owner(), m_trailInstance->time);
        // Dropping the reference at once keeps a later press from moving a trail that is still
        // fading.
        m_trailInstance = nullptr;
    }
    // The stop event carries the sound name without its path, whereas the play event in Began
    // carries the full value.
    if (stopLoopSoundEvent && loopSoundName)
        stopLoopSoundEvent->Raise({QY::Functions::FileUtility::GetNameWithoutPath(loopSoundName->value())});
}

void InteractEventListenerPKW::Describe(Type<InteractEventListenerPKW>& type) {
    type.Base<GameEventParameterizableListener>();
    type.Field("Response", &InteractEventListenerPKW::Response);
}
ENGINE_REGISTER(InteractEventListenerPKW);

void InteractEventListenerPKW::OnEventRaised(const std::vector<std::any>& list) {
    // Whoever raises the event must put a Ref<SceneObject> first: an empty list makes at() throw,
    // and an element of another type, even a related one, makes any_cast throw.
    Response.Invoke(std::any_cast<Ref<SceneObject>>(list.at(0)));
    // Unregistering comes after the response, so a listener set to play once still answers that
    // one event.
    if (unregisterAfterPlaying) Unregister();
}

}  // namespace PEEKWOOD
