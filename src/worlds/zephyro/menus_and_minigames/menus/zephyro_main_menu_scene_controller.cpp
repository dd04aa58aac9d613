/*
 * Runs three independent loops on a menu scene: a plane that crosses the screen, decoration tweens
 * started at random times, and a sky that blends between colour pairs. Begin prepares the shared
 * plane data, the player and the snapshots of the decorations; Update then watches for the plane's
 * arrival and counts the two timers. ResetPlane starts each pass, undoing the last vehicle's
 * adjustments before making new ones. OnDestroy gives back the speed and the flags that normal
 * flight relies on.
 */
#include "worlds/zephyro/menus_and_minigames/menus/zephyro_main_menu_scene_controller.h"

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/utilities/tween_extensions.h"
#include "worlds/zephyro/flight/player/player_animation_zephyro.h"
#include "worlds/zephyro/flight/player/player_controller_zephyro.h"
#include "worlds/zephyro/flight/player/player_movement_zephyro.h"
#include "worlds/zephyro/flight/player/trails_plane_controller.h"
#include "worlds/zephyro/flight/world/game_manager_zephyro.h"
#include "worlds/zephyro/menus_and_minigames/menus/plane_tools_hiding.h"

using namespace Engine;

namespace ZEPHYRO {

void ZephyroMainMenuSceneController::TwoModularColors::Describe(Type<TwoModularColors>& type) {
    type.Field("id", &TwoModularColors::id);
    type.Field("colorTop", &TwoModularColors::colorTop).Required();
    type.Field("colorBottom", &TwoModularColors::colorBottom).Required();
}

void ZephyroMainMenuSceneController::Describe(Type<ZephyroMainMenuSceneController>& type) {
    using Self = ZephyroMainMenuSceneController;
    type.Field("planeData", &Self::planeData);
    type.Field("playerCodes", &Self::playerCodes).Required();
    type.Field("allowTouch", &Self::allowTouch);
    type.Field("firstPosition", &Self::firstPosition).Required();
    type.Field("outsidePosition", &Self::outsidePosition).Required();
    type.Field("targetPosition", &Self::targetPosition).Required();
    type.Field("animations", &Self::animations);
    type.Field("oneAnimationAtATime", &Self::oneAnimationAtATime);
    type.Field("vehicleSpeed", &Self::vehicleSpeed);
    type.Field("minMaxRandomAnimationTime", &Self::minMaxRandomAnimationTime);
    type.Field("changeSky", &Self::changeSky);
    type.Field("colorTop", &Self::colorTop);
    type.Field("colorBottom", &Self::colorBottom);
    type.Field("skyTweenTime", &Self::skyTweenTime);
    type.Field("minMaxRandomSkyChangeTime", &Self::minMaxRandomSkyChangeTime);
    type.Field("skyColors", &Self::skyColors);
    type.Operation("ResetPlane", &Self::ResetPlane);
    type.Operation("LaunchRandomAnimation", &Self::LaunchRandomAnimation);
    // SetOnAnimFalse has two overloads, so its bare address would be ambiguous; each lambda picks
    // one by its parameters.
    type.Operation("SetOnAnimFalse", [](Self& self) { self.SetOnAnimFalse(); });
    type.Operation("SetOnAnimFalse", [](Self& self, Ref<Transform> animated) { self.SetOnAnimFalse(animated); });
}
ENGINE_REGISTER(ZephyroMainMenuSceneController);

void ZephyroMainMenuSceneController::Start() { StartRoutine(Begin()); }

Routine ZephyroMainMenuSceneController::Begin() {
    GameManagerZephyro::AssignPlayerModularDataIfNull(planeData);
    // Asks again once a frame for up to 200 frames, about 3.3 seconds at 60 frames per second, and
    // then goes on without the data; that is why later uses of planeData check it first.
    for (int frame = 0; !planeData && frame < kFramesToWaitForData; ++frame) {
        co_await NextFrame();
        GameManagerZephyro::AssignPlayerModularDataIfNull(planeData);
    }
    if (planeData) {
        if (planeData->SpeedMultiplier) planeData->SpeedMultiplier->SetRuntimeValue(vehicleSpeed);
        SetFlag(planeData->AllowTouch, false);
    }
    SetFlag(allowTouch, false);

    InstantiatePlayer();
    if (const auto scenes = QY::ScenesManager::Instance()) scenes->StopLoadingAnimation();

    // Decorations may be inactive in the scene, so the search has to include them. A list that was
    // set by hand is kept as it is.
    if (animations.empty()) animations = GetComponentsInChildren<TweenPlayer>(Inactive::Include);

    if (changeSky && !skyColors.empty()) {
        // Points into skyColors, so the vector must not grow or be reordered while this pointer is
        // in use.
        m_lastRandomColors = &skyColors.front();
        if (colorTop) colorTop->SetRuntimeValue(m_lastRandomColors->colorTop->RuntimeValue());
        if (colorBottom) colorBottom->SetRuntimeValue(m_lastRandomColors->colorBottom->RuntimeValue());
    }

    // The three snapshot lists run parallel to animations, and both SetOnAnimFalse overloads look
    // them up by index, so the order of animations must not change after this. Each decoration
    // then stays hidden until LaunchRandomAnimation picks it.
    for (const auto& animation : animations) {
        const Transform& moved = animation->GetTransform();
        m_startAnimPositions.push_back(moved.Position());
        m_startRotations.push_back(moved.Rotation());
        m_startScales.push_back(moved.LocalScale());
        animation->Owner().SetActive(false);
    }

    // A negative start lengthens only the first wait: with a drawn wait of 5 seconds the timer
    // climbs from -3 to 5, so the first blend comes after 8. BlendSky later resets the timer to 0.
    m_timerSky = -kFirstSkyDelay;
    m_timeToWait = Random::Range(minMaxRandomAnimationTime);
    m_skyTimeToWait = Random::Range(minMaxRandomSkyChangeTime);
}

void ZephyroMainMenuSceneController::InstantiatePlayer() {
    // The game manager may not exist yet; in that case the same setup runs from its initialization
    // event.
    if (GameManagerZephyro::Instance()) return OnGameManagerInitAction();
    GameManagerZephyro::OnInitializedSingleton().Add(this, &ZephyroMainMenuSceneController::OnGameManagerInitAction);
}

void ZephyroMainMenuSceneController::OnGameManagerInitAction() {
    const auto player = GameManagerZephyro::GetPlayerInstance();
    if (!player) return Log::Error("Player could not be found!");
    m_playerController = player->GetComponent<PlayerControllerZephyro>();
    if (!m_playerController) return;
    HidePlaneTools();
    if (const auto movement = PlayerControllerZephyro::MovementController())
        movement->MoveUsingConstantSpeed(true, vehicleSpeed);
    player->SetActive(true);
    m_init = true;
    ResetPlane();
}

void ZephyroMainMenuSceneController::Update() {
    if (m_init && m_playerController) {
        // Vec2 drops z, so depth plays no part in the arrival. The test is a box, not a circle:
        // the plane has arrived once it is less than 1 unit from the target on both axes.
        const Vec2 gap = Vec2(m_playerController->GetTransform().Position() - targetPosition->Position());
        if (std::abs(gap.x) < kArrivalDistance && std::abs(gap.y) < kArrivalDistance) {
            // Cleared before the call, because ResetPlane sets it again only when it really starts
            // a pass. If it returns early, the arrival is not handled anew each frame.
            m_init = false;
            ResetPlane();
        }
    }

    // With oneAnimationAtATime the timer stands still while a decoration plays, so the wait is
    // counted from the end of its tween and not from its start.
    if (!(oneAnimationAtATime && m_playingAnimation) && !animations.empty()) {
        m_animationTimer += Time::Delta();
        if (m_animationTimer >= m_timeToWait) {
            m_animationTimer = 0;
            m_timeToWait = Random::Range(minMaxRandomAnimationTime);
            LaunchRandomAnimation();
        }
    }

    // A single pair has nothing to blend to: the sky stays as it started.
    if (changeSky && !m_changingSky && skyColors.size() > 1) {
        // The timer rests during a blend. With a blend of 4 seconds and a wait of 6, blends start
        // 10 seconds apart.
        m_timerSky += Time::Delta();
        if (m_timerSky >= m_skyTimeToWait) BlendSky();
    }
}

void ZephyroMainMenuSceneController::BlendSky() {
    // Pairs are compared by address, so two entries with equal colours still count as different.
    // The loop can end only because Update calls this with more than one pair.
    const TwoModularColors* next = m_lastRandomColors;
    while (next == m_lastRandomColors) next = &Random::Pick(skyColors);

    Tween top, bottom;
    if (colorTop && colorBottom) {
        top = TweenQYExtensions::DOColor(colorTop, next->colorTop->RuntimeValue(), skyTweenTime).WithTarget(this);
        // Both tweens run for skyTweenTime, so the end of the bottom one marks the end of the
        // whole blend.
        bottom = TweenQYExtensions::DOColor(colorBottom, next->colorBottom->RuntimeValue(), skyTweenTime)
                     .WithTarget(this)
                     .OnComplete(this, [this] { m_changingSky = false; });
    }
    if (top && bottom) {
        m_changingSky = true;
    } else {
        Log::Error("Could not tween map colors!");
    }
    // Reset after a failure too, so the next try waits for a new random time instead of coming,
    // and logging, every frame.
    m_timerSky = 0;
    m_skyTimeToWait = Random::Range(minMaxRandomSkyChangeTime);
    m_lastRandomColors = next;
}

// Moves x and y in the parent's space and sets local z to 0, whatever it was before.
void ZephyroMainMenuSceneController::ShiftLocal(Transform& transform, Vec2 offset) {
    const Vec3 local = transform.LocalPosition();
    transform.SetLocalPosition({Vec2(local) + offset, 0});
}

// Takes back exactly what ApplyVehicleChange did for the same code. The shifts are relative, so a
// change to one method needs its mirror in the other, or the markers drift a little further with
// each pass.
void ZephyroMainMenuSceneController::UndoVehicleChange(const std::string& code) {
    if (code.find("Starvane") != std::string::npos) {
        ShiftLocal(*targetPosition, {-kSpaceCraftExtraReach, 0});
    } else if (code.find("Balloon") != std::string::npos) {
        ShiftLocal(*targetPosition, {0, kBalloonDrop});
        ShiftLocal(*outsidePosition, {0, kBalloonDrop});
    } else if (code.find("Helicopter") != std::string::npos) {
        const auto movement = PlayerControllerZephyro::MovementController();
        if (movement && movement->playerBodyTransform) movement->playerBodyTransform->SetLocalEulerAngles(Vec3(0));
    }
}

void ZephyroMainMenuSceneController::ApplyVehicleChange(const std::string& code) {
    if (code.find("Starvane") != std::string::npos) {
        // A target at local x 10 goes to 17 for this pass, and UndoVehicleChange brings it back to
        // 10.
        ShiftLocal(*targetPosition, {kSpaceCraftExtraReach, 0});
    } else if (code.find("Helicopter") != std::string::npos) {
        const auto movement = PlayerControllerZephyro::MovementController();
        if (movement && movement->playerBodyTransform)
            movement->playerBodyTransform->SetLocalEulerAngles({0, 0, kHelicopterLean});
    } else if (code.find("Balloon") != std::string::npos) {
        // Start and target drop together, so the path keeps its slope and is only lower.
        ShiftLocal(*targetPosition, {0, -kBalloonDrop});
        ShiftLocal(*outsidePosition, {0, -kBalloonDrop});
    }
}

void ZephyroMainMenuSceneController::ResetPlane() {
    if (!m_playerController || playerCodes.empty()) return;
    if (const auto animation = PlayerControllerZephyro::Animation()) {
        for (const auto& specific : animation->specificTransforms) {
            if (specific.transform) specific.transform->Owner().SetActive(false);
        }
    }
    if (const auto trails = PlayerControllerZephyro::TrailsController()) trails->FreeTrail();

    const auto codeAt = [this](int index) {
        // An empty slot in the list yields an empty code, which matches none of the vehicle names
        // and so shifts nothing.
        const auto& variable = playerCodes[size_t(index)];
        return variable ? variable->text() : std::string();
    };
    // The last index is -1 before the first pass, when there is nothing to undo. This has to come
    // before the new change, since both work on the same markers.
    if (m_lastIndex >= 0) UndoVehicleChange(codeAt(m_lastIndex));

    // The first pass takes entry 0, later ones a random entry. A repeat is redrawn up to 10 times
    // and then accepted, so a list with a single vehicle cannot hang the loop; with two equally
    // likely ones a repeat needs 11 equal draws, 1 in 2048.
    int index = m_isFirstPlane ? 0 : int(Random::Index(playerCodes.size()));
    for (int draw = 0; index == m_lastIndex && draw < kExtraDraws; ++draw)
        index = int(Random::Index(playerCodes.size()));
    const std::string code = codeAt(index);
    ApplyVehicleChange(code);

    PlayerControllerZephyro::ChangePlane(code);
    if (const auto movement = PlayerControllerZephyro::MovementController())
        movement->MoveUsingConstantSpeed(true, vehicleSpeed);

    // Both marker positions are read only after ApplyVehicleChange has shifted them; read earlier,
    // they would miss this vehicle's adjustment.
    m_playerController->GetTransform().SetPosition(m_isFirstPlane ? firstPosition->Position()
                                                                  : outsidePosition->Position());
    if (planeData) {
        SetFlag(planeData->IsGoingToCustomPosition, true);
        if (planeData->CustomTargetPosition) planeData->CustomTargetPosition->Set(targetPosition->Position());
        SetFlag(planeData->AllowTouch, false);
        SetFlag(planeData->AllowMovement, true);
    }
    m_isFirstPlane = false;
    m_lastIndex = index;
    m_init = true;
}

void ZephyroMainMenuSceneController::LaunchRandomAnimation() {
    m_playingAnimation = true;
    if (animations.empty()) return;
    // Draws until the pick differs from the last one played, so a list of several needs at least
    // two different entries. A single decoration may follow itself.
    size_t pick = Random::Index(animations.size());
    while (animations.size() > 1 && animations[pick] == m_lastAnimation) pick = Random::Index(animations.size());
    const auto& animation = animations[pick];
    // A tween still under way is left to finish instead of jumping back to its beginning.
    if (animation->GetTween() && animation->IsPlaying()) return;
    animation->Owner().SetActive(true);
    // The tween is built on the first launch; later launches find it and only restart it.
    if (!animation->GetTween()) animation->CreateTween();
    animation->Restart();
    m_lastAnimation = animation;
}

// The second bound covers a call that comes before Begin has taken the snapshots: with none
// stored, nothing is moved.
void ZephyroMainMenuSceneController::SetOnAnimFalse() {
    m_playingAnimation = false;
    for (size_t i = 0; i < animations.size() && i < m_startAnimPositions.size(); ++i) {
        Transform& moved = animations[i]->GetTransform();
        moved.SetPosition(m_startAnimPositions[i]);
        moved.SetRotation(m_startRotations[i]);
        moved.SetLocalScale(m_startScales[i]);
    }
}

void ZephyroMainMenuSceneController::SetOnAnimFalse(Ref<Transform> animated) {
    m_playingAnimation = false;
    for (size_t i = 0; i < animations.size() && i < m_startAnimPositions.size(); ++i) {
        Transform& moved = animations[i]->GetTransform();
        // Finds the decoration by the identity of its transform; one that is not in the list
        // changes nothing but the playing flag.
        if (&moved != animated.Get()) continue;
        moved.SetPosition(m_startAnimPositions[i]);
        moved.SetRotation(m_startRotations[i]);
        moved.SetLocalScale(m_startScales[i]);
        moved.Owner().SetActive(false);
        return;
    }
}

void ZephyroMainMenuSceneController::OnDestroy() {
    // BlendSky gave its tweens this object as their target, which is how this call reaches them.
    Tweens::Complete(this);
    if (planeData) {
        // Reverses what Begin and ResetPlane wrote to the shared data: touch returns, the speed
        // multiplier goes back to 1 and the plane no longer heads for the custom target.
        SetFlag(planeData->AllowTouch, true);
        if (planeData->SpeedMultiplier) planeData->SpeedMultiplier->SetRuntimeValue(1);
        SetFlag(planeData->IsGoingToCustomPosition, false);
    }
    if (const auto movement = PlayerControllerZephyro::MovementController()) {
        // The last vehicle may have been a helicopter, whose lean would otherwise stay on the
        // body.
        if (movement->playerBodyTransform) movement->playerBodyTransform->SetLocalEulerAngles(Vec3(0));
        movement->MoveUsingConstantSpeed(false, 0);
    }
}

}  // namespace ZEPHYRO
