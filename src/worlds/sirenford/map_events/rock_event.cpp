/*
 * Runs events that end when a set of objects has been cleared, and a character that swaps between
 * two sprites. GameEventClearSirenford collects its child clearables, counts them off and ends at
 * the last one. GameEventRockSirenford adds a hammer that hangs on the truck, and after each
 * cleared rock moves camera and truck to the next place. GameEventHexley changes its picture and
 * reports back through a callback.
 */
#include "worlds/sirenford/map_events/rock_event.h"

#include "framework/utilities/camera_rig_utility.h"
#include "framework/utilities/tween_extensions.h"

using namespace Engine;

namespace Sirenford {

void GameEventClearSirenford::Describe(Type<GameEventClearSirenford>& type) { type.Base<GameEventWithNPC>(); }

void GameEventClearSirenford::OnEventStartedInternal() {
    clearables.clear();
    for (const Ref<SirenfordClearable>& clearable : GetComponentsInChildren<SirenfordClearable>()) {
        clearables.push_back(clearable);
        clearable->OnCleaned.Add(this, [this](Ref<SirenfordClearable> cleared) { Clearable_OnCleaned(cleared); });
    }
    // The goal is fixed here, so later changes to the list don't alter how many must be cleared.
    nToClear = static_cast<int>(clearables.size());
    nCleared = 0;
}

/// With nothing to clear, nothing would ever end it, and it would keep the truck for good.
void GameEventClearSirenford::OnEventUpdateInternal() {
    if (nToClear == 0) EndEvent();
}

void GameEventClearSirenford::Clearable_OnCleaned(Ref<SirenfordClearable> clearable) {
    if (!clearable) return;
    // Unsubscribing before Kill keeps the same object from being counted twice.
    clearable->OnCleaned.Remove(Lifetime(this));
    clearable->Kill();
    if (++nCleared >= nToClear) EndEvent();
}

void GameEventRockSirenford::Describe(Type<GameEventRockSirenford>& type) {
    using Self = GameEventRockSirenford;
    type.Base<GameEventClearSirenford>();
    type.Field("playerRef", &Self::playerRef).Required();
    type.Field("hammer", &Self::hammer).Required();
    type.Field("playerPositions", &Self::playerPositions);
    type.Field("rockCameras", &Self::rockCameras);
    type.Field("modularPlayerTargetPosition", &Self::modularPlayerTargetPosition).Required();
    type.Field("movePlayerToPosition", &Self::movePlayerToPosition).Required();
    type.Field("hammerSpawnDelay", &Self::hammerSpawnDelay);
}
ENGINE_REGISTER(GameEventRockSirenford);

void GameEventRockSirenford::Start() {
    hammer->Owner().SetActive(false);
    hammer->SetAllowTouch(false);
    if (hammer->armPivot) hammer->armPivot->Owner().SetActive(false);
    // Recorded before the event hangs the hammer on the truck, after which Parent() would give the
    // truck instead.
    hammer->BaseParent = hammer->GetTransform().Parent();
}

void GameEventRockSirenford::InitEvent() {
    StartTask([](GameEventRockSirenford* self) -> Routine { co_await self->LookUpNPC(false); }(this));
}

void GameEventRockSirenford::OnEventStartedInternal() {
    GameEventClearSirenford::OnEventStartedInternal();
    if (nToClear == 0) return;  // it ends on its first update; the hammer and the truck stay
    hammer->Owner().SetActive(true);
    if (const Ref<Transform> truck = playerRef->Transform()) hammer->GetTransform().SetParent(truck);
    StartTask(WaitForTransformationAsync());
}

Routine GameEventRockSirenford::WaitForTransformationAsync() {
    co_await Seconds(hammerSpawnDelay);
    // The event may have ended or the hammer gone during the wait, so this is tested again after
    // each co_await.
    if (!m_inEvent || !hammer || !hammer->armPivot) co_return;
    co_await TweenQYExtensions::DOMakeObjectAppear(hammer->armPivot, Vec3(1), hammer->hammerSprite, kPopInSeconds);
    if (!m_inEvent || !hammer) co_return;
    // Touch is allowed only now that the hammer has fully appeared.
    hammer->SetAllowTouch(true);
    hammer->SetTargets(&clearables);
    UpdatePositions();
}

void GameEventRockSirenford::UpdatePositions() {
    if (!rockCameras.empty()) {
        // The count of cleared rocks picks the entry, and the last one repeats when the list is
        // short: two cameras for three rocks give 0, 1, 1. The truck's places below work the same
        // way.
        const auto& camera = rockCameras[std::min<size_t>(nCleared, rockCameras.size() - 1)];
        if (camera) CameraRigUtility::MoveToTopAndSetActive(camera);
    }
    if (playerPositions.empty()) return;
    const auto& place = playerPositions[std::min<size_t>(nCleared, playerPositions.size() - 1)];
    if (!place) return;
    modularPlayerTargetPosition->Set(place->Position());
    movePlayerToPosition->Raise();
}

void GameEventRockSirenford::Clearable_OnCleaned(Ref<SirenfordClearable> clearable) {
    // The hammer lets go of the target first, because the base handler kills it.
    if (hammer) hammer->RemoveTarget(clearable);
    GameEventClearSirenford::Clearable_OnCleaned(clearable);
    // After the last rock the base handler has already ended the event, so camera and truck are
    // left alone.
    if (nCleared < nToClear) UpdatePositions();
}

void GameEventRockSirenford::OnEventEndedInternal() {
    if (!hammer) return;
    hammer->Disable();
    if (hammer->hammerSprite) hammer->hammerSprite->order = 0;
    hammer->SetAllowTouch(false);
}

void GameEventHexley::Describe(Type<GameEventHexley>& type) {
    using Self = GameEventHexley;
    type.Base<GameEventCharacter>();
    type.Field("hammer", &Self::hammer);
    type.Field("m_renderer", &Self::m_renderer).Required();
    type.Field("starsParticles", &Self::starsParticles);
    type.Field("hexleySprite", &Self::hexleySprite).Required();
    type.Field("voltraxSprite", &Self::voltraxSprite).Required();
    type.Operation("RemoveDisguise", [](Self& self) { self.RemoveDisguise({}); });
    type.Operation("WearDisguise", [](Self& self) { self.WearDisguise({}); });
}
ENGINE_REGISTER(GameEventHexley);

void GameEventHexley::Start() {
    if (hammer) hammer->Owner().SetActive(false);
}

// The callback runs on both paths: at once if the sprite is already shown, otherwise after
// kChangeSeconds, so a caller waiting for it isn't left hanging.
void GameEventHexley::SetDisguiseAsync(AssetRef<Sprite> sprite, Callback<> callback) {
    if (m_renderer->sprite == sprite) {
        Log::Warning("Hexley : This sprite is already assigned");
        return callback();
    }
    if (starsParticles) starsParticles->Play();
    m_renderer->SetSprite(std::move(sprite));
    // The callback is captured by copy because this function has returned by the time the delay is
    // over.
    CallAfter(kChangeSeconds, [callback] { callback(); });
}

}  // namespace Sirenford
