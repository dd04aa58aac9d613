#pragma once

#include <vector>

#include "components/curves/follow_bezier_curve_base.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_string.h"
#include "worlds/common/painting/scrivel_play_animation_base.h"

namespace ZEPHYRO {

/// The end of a postcard: the painted card slides off, the screen fades onto a mailbox, the envelope flies along its
/// curve into it, the flag goes up and the vehicle celebrates. Then the canvas is reset for a new card, and this
/// ending deletes itself: the canvas has loaded the next one by then.
class PostcardZephyroEndingAnimation : public ScrivelPlayAnimationBase, public VBSCRIVEL::ILoadedEnding {
public:
    static void Describe(Engine::Type<PostcardZephyroEndingAnimation>& type);

    void Play(Engine::Callback<> onFinished) override;
    void Attach(std::vector<Engine::Ref<Engine::CanvasGroup>> canvasesToHide,
                Engine::Ref<Engine::SceneObject> objectToDeactivate, Engine::Ref<Engine::Transform> card) override;

    void AssignCanvasToHide(std::vector<Engine::Ref<Engine::CanvasGroup>> canvases) {
        canvasToHide = std::move(canvases);
    }
    void AssignObjectsToDesactivate(std::vector<Engine::Ref<Engine::SceneObject>> objects) {
        objectsToDesactivate = std::move(objects);
    }
    void TestPlay() { Play({}); }
    void PlaySceneEnding();
    void StartNewGame();

    Engine::Ref<Engine::Transform> parent;      ///< none: the first child
    Engine::Ref<Engine::Transform> sceneGroup;  ///< the mailbox and all around it
    Engine::Ref<Engine::CanvasGroup> fadeCanvas;
    Engine::Ref<FollowBezierCurveBase> bezierFollower;  ///< the envelope; none: the first below this object
    Engine::Ref<Engine::Transform> letterPlacedGroup;   ///< the letter that shows in the mailbox
    Engine::Ref<Engine::Transform> carTransform;        ///< the vehicle that celebrates
    Engine::Ref<Engine::ParticleSystem> starParticles;
    Engine::Ref<Engine::Transform> mailboxRedFlag;
    bool rotateCarInsteadOfJumping = false;
    SoundString backgroundAmbianceSound, envelopeFallingSound, envelopeOnMailboxSound;
    SoundString jumpSound;  ///< kept for the scenes that name it; the jumps are silent
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToDesactivate;
    std::vector<Engine::Ref<Engine::CanvasGroup>> canvasToHide;
    Engine::Ref<Engine::Transform> postcard;  ///< the painted card

private:
    void Start() override;
    void OnDestroy() override;
    void SlideCardAway();
    /// Inserts the vehicle's celebration; returns its seconds.
    float Celebrate(const Engine::Sequence& ending, float atSeconds);

    float m_letterScale = 1;
    Engine::Vec3 m_postcardStartPos;
    Engine::Callback<> m_onFinished;
    LoopSoundRef m_ambLoopSound;
};

}  // namespace ZEPHYRO
