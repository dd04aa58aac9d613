/*
 * Plays one of its sounds at random when the player's vehicle, or a tool if `contactWithTool` is
 * on, bumps into its object, and can make the other vehicle cheer as well.
 */
#include "worlds/dunmarrow/driving/events/play_sound_on_contact_with_car.h"

#include "framework/sound/sound_manager.h"
#include "worlds/dunmarrow/driving/npc/pnj_manager_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/layers.h"

using namespace Engine;

namespace DM {
namespace {

constexpr float kPauseSeconds = 0.75f;
constexpr float kCheerDelay = 0.8f;
constexpr LayerMask kToolLayers = Constants::Layers::MainCarMask | Constants::Layers::NoCarColMask;

}  // namespace

void PlaySoundOnContactWithCar::Describe(Type<PlaySoundOnContactWithCar>& type) {
    type.Field("onlyFirstTouch", &PlaySoundOnContactWithCar::onlyFirstTouch);
    type.Field("contactWithTool", &PlaySoundOnContactWithCar::contactWithTool);
    type.Field("playEventPNJSound", &PlaySoundOnContactWithCar::playEventPNJSound);
    type.Field("soundNames", &PlaySoundOnContactWithCar::soundNames);
}
ENGINE_REGISTER(PlaySoundOnContactWithCar);

void PlaySoundOnContactWithCar::OnCollisionEnter(const Collision& collision) {
    const bool isTool = contactWithTool && kToolLayers.Contains(collision.other.Layer());
    if (!isFirstTouch || !(isTool || Managers::DataDunmarrow::PlayerIsCollider(collision.other))) return;
    if (Time::Now() >= m_quietUntil) {
        if (playEventPNJSound) PNJManagerDunmarrow::Character().onEventActionSound.Play(kCheerDelay);
        QY::SoundManager::PlayRandomSound(soundNames);
    }
    // Reached only by a collider that counts, so a stray bump does not use up the single touch of
    // `onlyFirstTouch`.
    isFirstTouch = !onlyFirstTouch;
    // A silent bump renews the pause too: without `onlyFirstTouch`, bumps at 0, 0.5 and 1 second
    // sound once and keep it quiet until 1.75.
    m_quietUntil = Time::Now() + kPauseSeconds;
}

}  // namespace DM
