/*
 * Shifts layers of scenery sideways as the camera moves, and carries pieces of looping layers from
 * one end to the other so that the scenery goes on. Start collects the pieces and measures each
 * layer's loop, and LateUpdate moves them from the camera's change in x since the last frame. At
 * intervals it also calls RepositionLoopPieces, which goes by the player's position and direction
 * instead of the camera's.
 */
#include "worlds/marisel/map/endless/background_parallax.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/constants.h"
#include "worlds/marisel/map/endless/teleport_player_and_camera.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"

using namespace Engine;

namespace WX {

using Manager::PlayerControllerMarisel;

void BackgroundParallax::ForceAndBackgrounds::Describe(Type<ForceAndBackgrounds>& type) {
    type.Field("name", &ForceAndBackgrounds::name);
    type.Field("parallaxParent", &ForceAndBackgrounds::parallaxParent);
    type.Field("effectForce", &ForceAndBackgrounds::effectForce);
    type.Field("loop", &ForceAndBackgrounds::loop);
    type.Field("isSprite", &ForceAndBackgrounds::isSprite);
    type.Field("moveOnlyWhenPlayerIsNear", &ForceAndBackgrounds::moveOnlyWhenPlayerIsNear);
}

void BackgroundParallax::Describe(Type<BackgroundParallax>& type) {
    type.Field("parent", &BackgroundParallax::parent);
    type.Field("useTeleporterAsParent", &BackgroundParallax::useTeleporterAsParent);
    type.Field("smoothing", &BackgroundParallax::smoothing);
    type.Field("playerMinDistanceToMove", &BackgroundParallax::playerMinDistanceToMove);
    type.Field("parallaxEffects", &BackgroundParallax::parallaxEffects);
    type.Field("play", &BackgroundParallax::play);
    type.Field("distanceToReplace", &BackgroundParallax::distanceToReplace);
    type.Operation("PlayParallax", &BackgroundParallax::PlayParallax);
    type.Operation("RepositionLoopPieces", &BackgroundParallax::RepositionLoopPieces);
}
ENGINE_REGISTER(BackgroundParallax);

// If no teleporter is found, the assigned parent stays in use.
void BackgroundParallax::Wake() {
    if (useTeleporterAsParent) {
        if (const auto teleporter = FindComponent<TeleportPlayerAndCamera>()) parent = &teleporter->GetTransform();
    }
    GetTransform().SetParent(parent);
    if (const auto camera = QY::Constants::Cam::Main()) cam = &camera->GetTransform();
}

void BackgroundParallax::Start() {
    // A second try, for a camera that was not there yet at Wake. Without one LateUpdate does
    // nothing.
    if (!cam) {
        if (const auto camera = QY::Constants::Cam::Main()) cam = &camera->GetTransform();
    }
    if (cam) previousCamPos = cam->Position();
    parallaxScales.assign(parallaxEffects.size(), 0);
    for (size_t i = 0; i < parallaxEffects.size(); ++i) {
        ForceAndBackgrounds& layer = parallaxEffects[i];
        // Negated because LateUpdate multiplies it by the previous camera x minus the current one.
        // With a force of 10 and a camera step of 0.1 to the right, the product is -0.1 times -10,
        // so the offset is 1 to the right, before smoothing.
        parallaxScales[i] = -layer.effectForce;
        if (!layer.parallaxParent) {
            Log::Error("no parallax parent assigned for: {}", layer.name);
            // The layer keeps an empty list of pieces, so the later loops pass over it, and the
            // scales still match the layers by index.
            continue;
        }
        // Only looping layers stay under this object; the others are detached so that they don't
        // move along with its parent.
        if (!layer.loop) layer.parallaxParent->SetParent(nullptr);
        layer.pieces = layer.parallaxParent->Children();
        layer.xMargin = MeasureLoop(layer);
    }
    if (const auto player = PlayerControllerMarisel::Transform()) lastPlayerXPosition = player->Position().x;
}

// Gives the distance by which a piece jumps when it changes ends. It relies on the order of the
// children: the first and last must be the two ends. Sprite pieces at 0, 20 and 40, each 20 wide,
// give 60.
float BackgroundParallax::MeasureLoop(const ForceAndBackgrounds& layer) {
    if (layer.pieces.empty()) return 0;
    const Transform& first = *layer.pieces.front();
    const Transform& last = *layer.pieces.back();
    if (layer.isSprite) {
        const auto sprite = last.Owner().GetComponent<SpriteRenderer>();
        const float width = sprite ? sprite->WorldBounds().Size().x : 0;
        return std::abs(last.LocalPosition().x + width + first.LocalPosition().x);
    }
    float span = 0;
    if (last.ChildCount() > 0) {
        // A group has no width of its own, so the distance between its first and last child stands
        // in for it, and a fixed gap is added. Children at -8 and 8 give a span of 16.
        span = std::abs(last.Child(last.ChildCount() - 1)->LocalPosition().x - last.Child(0)->LocalPosition().x);
    }
    return std::abs(last.LocalPosition().x + span + kGroupPieceGap + first.LocalPosition().x);
}

// A call during a pause starts the wait afresh with the new time. When it runs out, LateUpdate
// sets play to true, whatever it was before.
void BackgroundParallax::PauseParallaxXTime(float time) {
    pausedTimeToWait = time;
    play = false;
    timer = 0;
    pausedForXTime = true;
}

void BackgroundParallax::LateUpdate() {
    if (!cam) return;
    const float delta = Time::Delta();
    if (pausedForXTime) {
        timer += delta;
        if (timer > pausedTimeToWait) {
            timer = 0;
            pausedForXTime = false;
            play = true;
        }
    }
    const Vec3 camera = cam->Position();
    if (play && camera != previousCamPos) {
        const auto player = PlayerControllerMarisel::Transform();
        // Limited to 1, so a long frame can't carry a piece past its offset.
        const float fraction = Clamp01(smoothing * delta);
        for (size_t i = 0; i < parallaxEffects.size(); ++i) {
            const float dx = (previousCamPos.x - camera.x) * parallaxScales[i];
            for (const Ref<Transform>& piece : parallaxEffects[i].pieces) {
                if (!piece) continue;
                const Vec3 at = piece->Position();
                // Without a player the distance can't be checked, and these layers move like the
                // rest.
                if (parallaxEffects[i].moveOnlyWhenPlayerIsNear && player &&
                    std::abs(player->Position().x - at.x) > playerMinDistanceToMove) {
                    continue;
                }
                piece->SetPosition(LerpUnclamped(at, Vec3(at.x + dx, at.y, at.z), fraction));
            }
        }
        // Runs only in frames where the camera moved and the parallax plays, so a resting camera
        // puts off the next check.
        loopTimer += delta;
        if (loopTimer > kLoopPeriod) {
            RepositionLoopPieces();
            loopTimer = 0;
        }
    }
    // Kept up to date during a pause too; otherwise the whole distance travelled meanwhile would
    // be applied in one jump on resuming.
    previousCamPos = camera;
}

// Moves far pieces that lie behind the player by one loop length. If the player went from 90 to
// 100, with a limit of 50 and a loop of 150, a piece at 40 is 60 away and goes to 190. Pieces
// within the limit stay, so the limit should lie outside the view.
void BackgroundParallax::RepositionLoopPieces() {
    const auto player = PlayerControllerMarisel::Transform();
    if (!player) return;
    const float p = player->Position().x;
    for (const ForceAndBackgrounds& layer : parallaxEffects) {
        if (!layer.loop) continue;
        for (const Ref<Transform>& piece : layer.pieces) {
            if (!piece) continue;
            Vec3 at = piece->Position();
            if (std::abs(at.x - p) <= distanceToReplace) continue;
            if (p > lastPlayerXPosition) {
                if (at.x < p) at.x += layer.xMargin;
            } else if (at.x > p) {
                at.x -= layer.xMargin;
            }
            piece->SetPosition(at);
        }
    }
    // Direction is judged against the player's place at the previous check, not the previous
    // frame.
    lastPlayerXPosition = p;
}

}  // namespace WX
