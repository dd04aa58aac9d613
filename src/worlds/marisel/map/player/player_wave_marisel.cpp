/*
 * Fades a wave in and out and keeps it level with the player sideways. Initialize waits for the
 * player, hands this object to the player's animation as TopWave, and prepares the alpha
 * controller hidden. From then on ShowWave sets the direction of the fade and wakes the
 * controller's object, and Update moves alpha each frame until the wave is gone.
 */
#include "worlds/marisel/map/player/player_wave_marisel.h"

#include "components/looks/tint_controllers.h"
#include "engine/tween/tweens.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/marisel/map/player/player_animation_marisel.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"

using namespace Engine;

namespace WX {
namespace {

constexpr float kRockDegrees = 2;
constexpr float kRockSeconds = 1.5f;  // each way
constexpr float kSnapMargin = 0.1f;   // of alpha
// Below zero, so the object stays active a little past full transparency: from 0.8 at 1 a second,
// it goes off after about 0.9 seconds.
constexpr float kHiddenAlpha = -0.1f;

}  // namespace

void PlayerWaveMarisel::Describe(Type<PlayerWaveMarisel>& type) {
    type.Field("targetAlpha", &PlayerWaveMarisel::targetAlpha);
    type.Field("fadeInSpeed", &PlayerWaveMarisel::fadeInSpeed);
    type.Field("fadeOutSpeed", &PlayerWaveMarisel::fadeOutSpeed);
    type.Operation("ShowWave", &PlayerWaveMarisel::ShowWave);
}
ENGINE_REGISTER(PlayerWaveMarisel);

void PlayerWaveMarisel::Start() { StartRoutine(Initialize()); }

Routine PlayerWaveMarisel::Initialize() {
    using Manager::PlayerControllerMarisel;
    // Gives up one frame per turn, so the wait ends as soon as a player exists or the frames run
    // out.
    for (int frame = 0; frame < kFramesToWait && !PlayerControllerMarisel::Instance(); ++frame) co_await NextFrame{};
    if (!PlayerControllerMarisel::Instance()) {
        Log::Error("Could not initialize player!");
        co_return Destroy(&Owner());
    }
    if (const auto animation = PlayerControllerMarisel::Animation()) animation->TopWave = this;
    m_waveController = GetComponentInChildren<WaveAlphaController>(Inactive::Include);
    if (!m_waveController && GetTransform().ChildCount() > 0) {
        m_waveController = GetTransform().Child(0)->Owner().AddComponent<WaveAlphaController>();
    }
    if (m_waveController) {
        m_waveController->alpha = 0;
        m_waveController->UpdateShader();
    }
    // Adds the present tilt, so a wave placed at -1 degrees gets 1 as its target.
    const float angle = kRockDegrees + GetTransform().LocalRotation().z;
    QY::Tween::Launch(
        Tweens::RotateLocal(this, Vec3(0, 0, angle), kRockSeconds).Easing(Ease::InOutSine).Loops(kForever, Loop::Yoyo));
    m_init = true;
    if (m_waveController) m_waveController->Owner().SetActive(false);
}

void PlayerWaveMarisel::ShowWave(bool show) {
    // Needed for hiding too, since Update fades only while this object is active.
    if (m_waveController) m_waveController->Owner().SetActive(true);
    m_showWave = show;
}

void PlayerWaveMarisel::Update() {
    if (!m_init || !m_waveController || !m_waveController->ActiveInHierarchy()) return;
    if (const auto player = Manager::PlayerControllerMarisel::Transform()) {
        const Vec3 position = GetTransform().Position();
        GetTransform().SetPosition({player->Position().x, position.y, position.z});
    }
    float& alpha = m_waveController->alpha;
    if (m_showWave) {
        if (alpha < targetAlpha) alpha += Time::Delta() * fadeInSpeed;
        // The last step is a jump: with a target of 0.8, alpha goes straight there once above 0.7.
        // This also catches any overshoot.
        if (alpha > targetAlpha - kSnapMargin) alpha = targetAlpha;
    } else {
        alpha -= Time::Delta() * fadeOutSpeed;
        if (alpha <= kHiddenAlpha) m_waveController->Owner().SetActive(false);
    }
    m_waveController->UpdateShader();
}

}  // namespace WX
