/*
 * Runs the search of one level, from a tapped object to the next icon. Wake shuffles the list and
 * puts recognizers on the tagged objects; their callbacks lead to OnTouch, which picks an object,
 * lets Check compare it with the head of searchModels and then triggers the object's own action. A
 * match removes the head, loads the next icon and, after an optional pause, puts it under the
 * loupe and raises onModelFoundEvent. Shared boolean variables act as locks: isTouching admits one
 * touch at a time, and isSearching holds back finds while an icon loads.
 */
#include "worlds/peekwood/search_controller.h"

#include <algorithm>

#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/storage/stored_settings.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/logger.h"
#include "framework/input/gesture_utility.h"
#include "framework/utilities/list_utility.h"
#include "worlds/peekwood/game_manager_peekwood.h"
#include "worlds/peekwood/interactable.h"

using namespace Engine;

namespace PEEKWOOD {

void SearchControllerPKW::Describe(Type<SearchControllerPKW>& type) {
    type.Field("gameOverEvent", &SearchControllerPKW::gameOverEvent);
    type.Field("onModelFoundEvent", &SearchControllerPKW::onModelFoundEvent);
    type.Field("playStarParticlesEvent", &SearchControllerPKW::playStarParticlesEvent);
    type.Field("onFirstSearchInstantiatedEvent", &SearchControllerPKW::onFirstSearchInstantiatedEvent);
    type.Field("gameHasStarted", &SearchControllerPKW::gameHasStarted);
    type.Field("isTouching", &SearchControllerPKW::isTouching);
    type.Field("isSearching", &SearchControllerPKW::isSearching);
    type.Field("isDragging", &SearchControllerPKW::isDragging);
    type.Field("modelFound", &SearchControllerPKW::modelFound);
    type.Field("successStarParticleDuration", &SearchControllerPKW::successStarParticleDuration);
    type.Field("searchModels", &SearchControllerPKW::searchModels);
    type.Field("loupe", &SearchControllerPKW::loupe).Required();
    type.Field("successStarParticles", &SearchControllerPKW::successStarParticles);
    type.Field("untouchableObjects", &SearchControllerPKW::untouchableObjects);
    type.Field("longPressSensitivity", &SearchControllerPKW::longPressSensitivity);
    type.Operation("DisplayFirstSearch", &SearchControllerPKW::DisplayFirstSearch);
    type.Operation("LoupeIsDisplayedToUser", &SearchControllerPKW::LoupeIsDisplayedToUser);
    type.Operation("LoupeIsNotDisplayedToUser", &SearchControllerPKW::LoupeIsNotDisplayedToUser);
    type.Operation("Check", &SearchControllerPKW::Check);
    type.Operation("Interact", &SearchControllerPKW::Interact);
    type.Operation("InstantiateOnModelFound", &SearchControllerPKW::InstantiateOnModelFound);
    type.Operation("SaveAchievement", &SearchControllerPKW::SaveAchievement);
    type.Operation("StopGame", &SearchControllerPKW::StopGame);
}
ENGINE_REGISTER(SearchControllerPKW);

// A variable left unset is skipped here and reads as false in IsSet, so optional flags such as
// isDragging and modelFound need no checks where they are used.
void SearchControllerPKW::Set(const AssetRef<QY::Modular::BoolVariable>& variable, bool value) {
    if (variable) variable->SetRuntimeValue(value);
}

bool SearchControllerPKW::IsSet(const AssetRef<QY::Modular::BoolVariable>& variable) {
    return variable && variable->value();
}

// Stops at the first gap, so the log names one missing reference at a time. The loupe, modelFound
// and the star fields are not tested here but where they are used.
bool SearchControllerPKW::ReferencesAreSet() const {
    if (!gameOverEvent)
        Logger::LogToGameEvent("gameOverEvent variable is not set, can not send game over event");
    else if (!onModelFoundEvent)
        Logger::LogToGameEvent("onModelFoundEvent variable is not set, can not show the next model");
    else if (!onFirstSearchInstantiatedEvent)
        Logger::LogToGameEvent("onFirstSearchInstantiatedEvent variable is not set, can not show the first model");
    else if (!gameHasStarted)
        Logger::LogToModular("hasGameStarted variable is not set, can not detect touch input");
    else if (!isTouching)
        Logger::LogToModular("isTouching variable is not set, can not detect touch input");
    else if (!isSearching)
        Logger::LogToModular("isSearching variable is not set, can not detect touch input");
    else
        return true;
    return false;
}

void SearchControllerPKW::Wake() {
    // Without these references no recognizer is added, so touches don't reach OnTouch, and the
    // list keeps its given order.
    if (!ReferencesAreSet()) return;
    for (const char* tag : {kLightTag, kInteractTag})
        for (const Ref<SceneObject>& object : SceneObject::FindAllWithTag(tag)) AddRecognizers(*object);
    // DisplayFirstSearch and Check both read the head of this list, so the shuffle has to come
    // before the first icon is requested.
    QY::Functions::ListUtility::Shuffle(searchModels);
    // A level left halfway through a replacement would otherwise hand its flags on to the next one.
    Set(isTouching, false);
    Set(isSearching, false);
    Set(modelFound, false);
}

void SearchControllerPKW::AddRecognizers(const SceneObject& object) {
    m_tapGesture = Gestures::Add<TapGesture>({this, [this](TapGesture& gesture) { OnTouch(gesture); }});
    m_tapGesture->BindTo(object);
    m_longPressGesture =
        Gestures::Add<LongPressGesture>({this, [this](LongPressGesture& gesture) { OnTouch(gesture); }});
    m_longPressGesture->minimumDuration = longPressSensitivity;
    m_longPressGesture->BindTo(object);
    gesturesListeners.push_back(m_tapGesture);
    gesturesListeners.push_back(m_longPressGesture);
}

void SearchControllerPKW::Update() {
    if (m_longPressGesture && m_longPressGesture->minimumDuration != longPressSensitivity)
        m_longPressGesture->minimumDuration = longPressSensitivity;
}

void SearchControllerPKW::OnDestroy() {
    // Wake does not reset this flag, so it is cleared on the way out. Otherwise the next level
    // could accept touches before it has started.
    Set(gameHasStarted, false);
    for (const Ref<Gesture>& gesture : gesturesListeners) Gestures::Remove(gesture);
}

// Sorts the hits by z, lowest first, and returns the first that is tagged for interaction and not
// excluded. With objects at z 3 and 1, the one at 1 wins; if that one is in untouchableObjects,
// the touch goes through to the one at 3. Exclusion goes by name, so one entry covers all objects
// that share it. Hits without an object sort as 0 and are then skipped.
Ref<SceneObject> SearchControllerPKW::TouchedObject(const Gesture& gesture) const {
    std::vector<PointerHit> hits = QY::Functions::GestureUtility::GetTouchedObjects(gesture);
    std::ranges::stable_sort(
        hits, {}, [](const PointerHit& hit) { return hit.object ? hit.object->GetTransform().Position().z : 0.f; });
    for (const PointerHit& hit : hits) {
        if (!hit.object || hit.object->Tag() != kInteractTag) continue;
        const bool untouchable = std::ranges::any_of(untouchableObjects, [&](const Ref<SceneObject>& skipped) {
            return skipped && skipped->Name() == hit.object->Name();
        });
        if (!untouchable) return hit.object;
    }
    return nullptr;
}

void SearchControllerPKW::OnTouch(Gesture& gesture) {
    if (!IsSet(gameHasStarted) || gesture.State() != GestureState::Ended || IsSet(isTouching) ||
        m_isLoupeDisplayedToUser)
        return;
    // From here on each path out has to clear isTouching, or later touches would be ignored.
    Set(isTouching, true);
    if (const Ref<GameManagerPeekwood> manager = GameManagerPeekwood::Instance(); manager && manager->TouchPosition)
        manager->TouchPosition->Set(Vec3(gesture.Focus(), 0));
    const Ref<SceneObject> touched = TouchedObject(gesture);
    if (!touched) return Set(isTouching, false);
    Check(touched);
    // A find still counts during a drag, since Check has already run, but the object's own action
    // is skipped. The drag flag is used up here, so the next touch acts normally.
    if (IsSet(isDragging)) {
        Set(isTouching, false);
        Set(isDragging, false);
        return;
    }
    Interact(touched);
    // The lock holds until the next frame, so if the tap and the long press both end in this
    // frame, OnTouch refuses the second and the action runs once.
    StartRoutine(ReleaseTouchNextFrame());
}

Routine SearchControllerPKW::ReleaseTouchNextFrame() {
    co_await NextFrame{};
    Set(isTouching, false);
}

void SearchControllerPKW::Interact(Ref<SceneObject> interactableObject) {
    if (!interactableObject) return;
    if (const Ref<InteractablePKW> interactable = interactableObject->GetComponent<InteractablePKW>())
        interactable->Action();
}

void SearchControllerPKW::Check(Ref<SceneObject> touchedObject) {
    if (!touchedObject || searchModels.empty()) return;
    const Ref<SearchModelPKW> model = touchedObject->GetComponent<SearchModelPKW>();
    if (!model) return;
    if (!model->searchModel) {
        return Log::Error("{}  -  Object with search model component but without a reference! Not Checking",
                          model->Owner().Name());
    }
    // Types are compared, not assets, so two entries of the same type match the same animals.
    // While isSearching is set the next icon is still loading, and a find is ignored.
    if (!searchModels[0] || model->searchModel->searchModelType != searchModels[0]->searchModelType ||
        IsSet(isSearching))
        return;
    float delay = 0;
    // The pause leaves time for the stars, and the last find has none: with 3 entries left and a
    // duration of 1.5, delay is 1.5; with 1 left it stays 0 and no stars are played.
    if (searchModels.size() > 1 && successStarParticleDuration) delay = successStarParticleDuration->value();
    if (delay != 0) {
        const Ref<Collider> collider = touchedObject->GetComponent<Collider>();
        // At the animal's depth too: renderers sort by layer and order before depth, so the stars still show.
        if (successStarParticles && collider)
            successStarParticles->GetTransform().SetPosition(collider->WorldBounds().center);
        if (playStarParticlesEvent) playStarParticlesEvent->Raise();
    }
    InstantiateOnModelFound(delay);
}

void SearchControllerPKW::InstantiateOnModelFound(float delay) {
    // As an operation this can also be called without Check, and it then drops the head whatever
    // its type. The guard matters because erasing from an empty vector is undefined.
    if (!searchModels.empty()) StartTask(ReplaceFoundModel(delay));
}

Task<> SearchControllerPKW::ReplaceFoundModel(float delay) {
    // The head goes before the pause, so Check already compares further touches with the next
    // entry while the stars play.
    searchModels.erase(searchModels.begin());
    AssetHandle<Template> nextIcon;
    if (searchModels.empty()) {
        Set(isSearching, false);
        Set(modelFound, true);
    } else {
        Set(modelFound, false);
        Set(isSearching, true);
        nextIcon = QY::AddressablesManager::LoadAssetAsyncWithoutReleasing<Template>(searchModels[0]->address);
        // Success and failure both clear isSearching, because the wait further down depends on it;
        // a failed load would otherwise hold the task forever.
        nextIcon.OnCompleted({this, [this](const LoadHandle& load) {
                                  if (load.Succeeded()) Set(modelFound, true);
                                  Set(isSearching, false);
                              }});
    }
    if (delay > 0) co_await Seconds(delay);
    if (searchModels.empty()) {
        // A find during the previous one's pause may empty the list twice over; the level ends once.
        if (!m_gameIsOver) {
            m_gameIsOver = true;
            SaveAchievement();
            StopGame();
        }
        Set(modelFound, false);
        Set(isSearching, false);
        co_return;
    }
    // Loading runs alongside the pause, so this waits for the remainder: a pause of 2 seconds and
    // a load of 3 leave about 1 second.
    co_await Until([this] { return !IsSet(isSearching); });
    co_await NextFrame{};
    if (const AssetRef<Template> icon = nextIcon.Result(); icon && loupe) {
        const Ref<SceneObject> instance = Instantiate(icon, {.parent = loupe->GetTransform()});
        // The icon is already under the loupe but inactive when the event goes out, so listeners
        // can rely on it being there.
        instance->SetActive(false);
        onModelFoundEvent->Raise();
    } else {
        Log::Error("new model could not be found");
    }
    // The icon was loaded without automatic release, so the handle is given back here, after the
    // instance is made or the load has failed.
    nextIcon.Release();
    Set(modelFound, false);
    Set(isSearching, false);
}

void SearchControllerPKW::SaveAchievement() {
    const Ref<Scene> scene = Scenes::Active();
    if (!scene) return;
    // A finished level is stored as 1 under its scene's name, so renaming a scene loses its
    // record.
    StoredSettings::SetInt(scene->Name(), 1);
    StoredSettings::Save();
}

void SearchControllerPKW::StopGame() {
    // The recognizers go first, so no new touch starts a find while listeners respond to the end.
    for (const Ref<Gesture>& gesture : gesturesListeners) Gestures::Remove(gesture);
    if (gameOverEvent) gameOverEvent->Raise();
}

// The event is raised from the load's success callback, even when there is no loupe to hold the
// icon. A failed load only logs.
void SearchControllerPKW::DisplayFirstSearch() {
    if (searchModels.empty() || !searchModels[0]) return;
    QY::AddressablesManager::LoadAssetAsync<Template>(
        searchModels[0]->address,
        {this,
         [this](AssetRef<Template> icon) {
             if (loupe) Instantiate(icon, {.parent = loupe->GetTransform()});
             if (onFirstSearchInstantiatedEvent) onFirstSearchInstantiatedEvent->Raise();
         }},
        {this, [](std::string message) { Log::Error("Could not find first search model :( - Message: {}", message); }});
}

}  // namespace PEEKWOOD
