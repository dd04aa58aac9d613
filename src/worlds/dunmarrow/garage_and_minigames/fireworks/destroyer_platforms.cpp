/*
 * Draws a random structure for the fireworks minigame, loads it the first time it is drawn, fades
 * its pieces in and out, and puts them back in place for later rounds. The selector fills its
 * slots in Start and then works on the current one: GetNewPlatform, OnPlatformLoaded after a first
 * load, and Show, which hands the structure to a listener. HideCurrentPlatform ends a turn and
 * calls back, so that its caller can ask for the next. Within a structure, DestroyerPlatforms
 * switches the pieces between still and loose, and PlatformSound lets those that start high knock
 * on the ground.
 */
#include "worlds/dunmarrow/garage_and_minigames/fireworks/destroyer_platforms.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/app_codes.h"
#include "framework/core/data_manager.h"
#include "framework/input/screen_info.h"
#include "framework/sound/sound_manager.h"
#include "worlds/dunmarrow/driving/world/constants.h"
#include "worlds/dunmarrow/garage_and_minigames/fireworks/destroyer_scene_controller.h"
#include "worlds/dunmarrow/garage_and_minigames/fireworks/dynamite.h"

using namespace Engine;

namespace ScreenInfo = QY::Functions::ScreenInfo;

namespace DM {
namespace {

using Selector = DestroyerPlatformRandomSelector;

constexpr float kFadeSeconds = 1.1f;
constexpr float kLeastAudibleFall = 3.5f;
constexpr float kSoundRestSeconds = 1.5f;

}  // namespace

ENGINE_REGISTER(PlatformSound);

void PlatformSound::Start() {
    destroyer = FindComponent<DestroyerSceneController>();
    if (!destroyer || !destroyer->groundCollider) return;
    // Measured once, at the start. With the ground at 0, a piece starting at 4 can sound but one
    // at 3.5 cannot, because OnCollisionEnter3D asks for more than 3.5.
    distToGround = std::abs(GetTransform().Position().y - destroyer->groundCollider->GetTransform().Position().y);
}

void PlatformSound::OnCollisionEnter3D(BoxCollider3D& other) {
    if (alreadyPlayed || distToGround <= kLeastAudibleFall || !destroyer) return;
    if (other.Owner().Layer() != Constants::Layers::GroundForWheels) return;
    QY::SoundManager::PlayRandomSound(destroyer->platformTouchedGroundSounds);
    alreadyPlayed = true;
}

void PlatformSound::UpdateSoundTimer() {
    if (alreadyPlayed && (m_timer += Time::Delta()) > kSoundRestSeconds) alreadyPlayed = false;
}

ENGINE_REGISTER(DestroyerPlatforms);

void DestroyerPlatforms::Start() {
    HoldStill();
    if (const auto pooler = FindComponent<DynamitePooler>()) pooler->destroyerPlatforms = this;
}

// A piece held still is also a trigger, so it does not push its neighbours until it is loose. Each
// body needs a BoxCollider3D on the same object, which is used unchecked.
void DestroyerPlatforms::SetLoose(bool loose) {
    for (const auto& body : GetComponentsInChildren<RigidBody3D>()) {
        body->SetBodyType(loose ? BodyType::Dynamic : BodyType::Kinematic);
        body->SetUseGravity(loose);
        body->Stop();
        body->GetComponent<BoxCollider3D>()->SetTrigger(!loose);
    }
}

void DestroyerPlatforms::UpdatePlatformSoundTimers() {
    for (const auto& sound : GetComponentsInChildren<PlatformSound>()) sound->UpdateSoundTimer();
}

void Selector::Describe(Type<Selector>& type) {
    type.Field("addressablesConstantPath", &Selector::addressablesConstantPath);
    type.Field("platformSmallRatioAddresses", &Selector::platformSmallRatioAddresses);
    type.Field("platformBigRatioAddresses", &Selector::platformBigRatioAddresses);
    type.Check([](const Selector& self, Checker& checker) {
        for (const auto* names : {&self.platformSmallRatioAddresses, &self.platformBigRatioAddresses}) {
            // An empty list would leave m_slots empty, and Current() would then index past its
            // end.
            if (names->empty()) checker.Fail("each shape of screen needs a platform");
            for (const std::string& name : *names) CheckAddress(self.FullAddress(name), checker);
        }
    });
}
ENGINE_REGISTER(DestroyerPlatformRandomSelector);

// The path has to bring its own closing slash, as none is put before the name.
std::string Selector::FullAddress(const std::string& name) const {
    return std::string(QY::Constants::Apps::Dunmarrow) + "/" + addressablesConstantPath + name;
}

void Selector::Start() {
    // Decided once, in Start. A ratio exactly at the limit takes the small list.
    const bool isWide = ScreenInfo::GetAspectRatio() > ScreenInfo::kRatioChangeSizeValue;
    for (const std::string& name : isWide ? platformBigRatioAddresses : platformSmallRatioAddresses) {
        m_slots.push_back({.address = FullAddress(name)});
    }
    GetNewPlatform();
}

void Selector::GetNewPlatform() {
    m_currentPlatformIndex = size_t(QY::DataManager::GetRandomRange(0, int(m_slots.size())));
    Slot& slot = Current();
    if (!slot.platform)
        return QY::AddressablesManager::LoadAssetAsync<Template>(slot.address, {this, &Selector::OnPlatformLoaded});

    // A reused structure may lie scattered from its last round, so the recorded poses go back
    // before it is active again and held still.
    for (const auto& [piece, position, rotation] : slot.pieces) {
        piece->SetLocalPosition(position);
        piece->SetLocalRotation(rotation);
    }
    slot.platform->SetActive(true);
    slot.platform->GetComponent<DestroyerPlatforms>()->HoldStill();
    Show();
}

void Selector::OnPlatformLoaded(AssetRef<Template> loaded) {
    // The slot is looked up afresh, so the index must not change between the request and this
    // call.
    Slot& slot = Current();
    slot.platform = Instantiate(loaded);
    for (const Ref<Transform>& piece : slot.platform->GetTransform().Children()) {
        // Recorded straight after instantiation, before a blast can move the piece. Zero alpha
        // gives the first fade its start; later ones start from the zero that hiding left.
        slot.pieces.push_back({piece, piece->LocalPosition(), piece->LocalRotation()});
        piece->GetComponent<SpriteRenderer>()->color.a = 0;
    }
    Show();
}

void Selector::Show() {
    const Ref<SceneObject> platform = Current().platform;
    if (const auto placer = platform->GetComponent<PlaceObjectInScreenSpace>()) {
        placer->SetEnabled(true);
        placer->UpdatePosition();
    }
    AnimatePlatform(1);
    // Runs as the fade begins, not when it ends, and after the placer has set the position.
    OnPlatformLoadComplete(platform);
}

void Selector::HideCurrentPlatform(Callback<> onComplete) {
    const Ref<SceneObject> platform = Current().platform;
    if (!platform) return onComplete();
    AnimatePlatform(0, {this, [platform, onComplete] {
                            // Must come before the callback: GetNewPlatform may draw this same
                            // slot and activate it, and switching it off afterwards would hide the
                            // new round's structure.
                            platform->SetActive(false);
                            onComplete();
                        }});
}

void Selector::AnimatePlatform(float alpha, Callback<> onComplete) {
    const Sequence fade = Tweens::NewSequence(this);
    for (const TransformInfo& info : Current().pieces) {
        // All fades are inserted at 0 and run side by side, so ten pieces still take 1.1 seconds.
        fade.Insert(0, Tweens::Fade(info.piece->GetComponent<SpriteRenderer>(), alpha, kFadeSeconds));
    }
    fade.OnComplete(this, [onComplete] { onComplete(); });
}

}  // namespace DM
