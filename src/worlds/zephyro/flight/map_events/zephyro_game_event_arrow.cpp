/*
 * Each frame, decides whether a target lies far enough outside the screen yet near enough to the
 * start point, then puts an arrow on the line between them. LateUpdate gathers the points and the
 * box size, Decide starts a fade when the answer changes, and Place runs only while the arrow is
 * to be shown. The fades also switch the arrow's object on and off, so alpha and active state have
 * to be changed together.
 */
#include "worlds/zephyro/flight/map_events/zephyro_game_event_arrow.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/core/constants.h"
#include "framework/core/logger.h"
#include "framework/input/screen_info.h"
#include "framework/utilities/transform_utility.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr float kFadeSeconds = 0.33f;
constexpr int kAfterTheCamera = 200;

}  // namespace

void ZephyroGameEventArrow::Describe(Type<ZephyroGameEventArrow>& type) {
    using Self = ZephyroGameEventArrow;
    // LateUpdate reads the camera's size and the target's place on the screen, so it has to run
    // once the camera has moved, or the arrow would trail it by a frame.
    type.Order(kAfterTheCamera);
    type.Field("startPosition", &Self::startPosition);
    type.Field("endPosition", &Self::endPosition);
    type.Field("spritesParent", &Self::spritesParent);
    type.Field("transformToBlockRotation", &Self::transformToBlockRotation);
    type.Field("arrowSymbol", &Self::arrowSymbol);
    type.Field("eventIcon", &Self::eventIcon);
    type.Field("maxDistnaceToShow", &Self::maxDistnaceToShow);
    type.Field("screenBorderToHide", &Self::screenBorderToHide);
    type.Field("showGizmos", &Self::showGizmos);
    type.Field("useTestStartPosition", &Self::useTestStartPosition);
    type.Field("startPositionTest", &Self::startPositionTest);
    type.Operation("SetArrowBlocked", &Self::SetArrowBlocked);
    type.Operation("SetOrderInLayer", &Self::SetOrderInLayer);
}
ENGINE_REGISTER(ZephyroGameEventArrow);

void ZephyroGameEventArrow::Start() {
    // Starting from "not shown" with both alphas at 0 makes the first frame that needs the arrow
    // count as a change, so it fades in.
    m_lastIsShowing = false;
    m_isShowing = true;
    if (arrowSymbol) arrowSymbol->color.a = 0;
    if (eventIcon) eventIcon->color.a = 0;
}

void ZephyroGameEventArrow::LateUpdate() {
    const bool hasStart = useTestStartPosition ? bool(startPositionTest) : bool(startPosition);
    const auto camera = QY::Constants::Cam::Main();
    if (!endPosition || !hasStart || !camera) {
        if (arrowSymbol) arrowSymbol->Owner().SetActive(false);
        return;
    }
    const Vec3 target = endPosition->Position();
    float h = camera->orthographicSize;
    float w = h * camera->Aspect();
    const Vec3 from = useTestStartPosition ? startPositionTest->Position() : startPosition->value();
    // Takes the target's depth, so that the line and the arrow lie in the target's plane.
    const Vec3 start{from.x, from.y, target.z};
    // The half extents are capped at the distance to the target on each axis, so the arrow cannot
    // be placed beyond it. A half width of 8 with a target 3 away gives 3.
    w = std::min(w, std::abs(start.x - target.x));
    h = std::min(h, std::abs(start.y - target.y));
    if (!Decide(target, Distance(Vec2(start), Vec2(target)))) return;
    Place(start, target, w, h);
}

bool ZephyroGameEventArrow::Decide(Vec3 target, float distance) {
    bool showing = false;
    if (!m_blockArrow && distance <= maxDistnaceToShow) {
        const Vec3 screen = QY::Functions::ScreenInfo::GetScreenPositionInPorcentage(target, true, false);
        const float b = screenBorderToHide;
        // With the default border of 6, a target at 103 per cent still counts as visible, while
        // one at 106 or at -6 gets the arrow.
        showing = screen.x <= -b || screen.x >= 100 + b || screen.y <= -b || screen.y >= 100 + b;
    }
    // Fades start only when the answer changes; started every frame, they would keep beginning
    // anew. On a fade-out the false result also skips Place, so the arrow fades where it last
    // stood.
    if (showing && !m_lastIsShowing) FadeIn();
    if (!showing && m_lastIsShowing) FadeOut();
    m_isShowing = showing;
    m_lastIsShowing = showing;
    return showing;
}

void ZephyroGameEventArrow::Place(Vec3 start, Vec3 target, float w, float h) {
    const bool forward = start.x <= target.x;
    const bool up = start.y <= target.y;
    const Vec2 v = Vec2(start - target);
    const float length = glm::length(v);
    // The angle between the line to the target and the positive x axis, from 0 to 180 degrees. The
    // clamp keeps rounding from pushing the cosine past 1, where acos gives NaN, and the length
    // test avoids dividing by zero.
    const float a = length > 0 ? glm::degrees(std::acos(std::clamp(glm::dot(v / length, Vec2(-1, 0)), -1.f, 1.f))) : 0;
    // How far the line rises by the time it reaches the side of the box; negative when the target
    // is to the left, which the sign choice below makes up for.
    const float k = w / std::tan(glm::radians(90 - a));
    Vec3 place;
    // The line leaves through the side if that rise fits the half height, otherwise through the
    // top or bottom. In a box of 8 by 5 round the origin, a target at (20, 10) gives k = 4 and the
    // place (8, 4); one at (10, 20) gives k = 16 and the place (2.5, 5).
    if (h >= std::abs(k)) {
        place = {forward ? start.x + w : start.x - w, forward == up ? start.y + k : start.y - k, target.z};
    } else {
        place = {start.x + h / std::tan(glm::radians(a)), up ? start.y + h : start.y - h, target.z};
    }
    GetTransform().SetPosition(place);
    QY::Functions::TransformUtility::LookAt2D(GetTransform(), target);
    // Has to follow LookAt2D: it undoes the turn for this one transform, which stays upright while
    // the arrow points.
    if (transformToBlockRotation) transformToBlockRotation->SetRotation(Quat(1, 0, 0, 0));
}

void ZephyroGameEventArrow::AssignEventIconSprite(AssetRef<Sprite> sprite) {
    if (eventIcon) eventIcon->sprite = sprite;
    QY::Trace("NotImplemented", "setting sprite not implemented!");
}

void ZephyroGameEventArrow::SetOrderInLayer(int order) {
    if (arrowSymbol) arrowSymbol->order = order;
    if (eventIcon) eventIcon->order = order + 1;
}

void ZephyroGameEventArrow::FadeIn() {
    // The object must be active again first, because a finished fade-out leaves it switched off.
    SetRendererActive();
    if (arrowSymbol) Tweens::Fade(arrowSymbol, 1, kFadeSeconds);
    if (eventIcon) Tweens::Fade(eventIcon, 1, kFadeSeconds);
}

void ZephyroGameEventArrow::FadeOut() {
    // The object is switched off only when the fade completes; done at once, it would cut the fade
    // short.
    if (arrowSymbol)
        Tweens::Fade(arrowSymbol, 0, kFadeSeconds).OnComplete(this, &ZephyroGameEventArrow::SetRendererNotActive);
    if (eventIcon) Tweens::Fade(eventIcon, 0, kFadeSeconds);
}

void ZephyroGameEventArrow::SetRendererActive() {
    if (arrowSymbol) arrowSymbol->Owner().SetActive(true);
}

void ZephyroGameEventArrow::SetRendererNotActive() {
    if (arrowSymbol) arrowSymbol->Owner().SetActive(false);
}

}  // namespace ZEPHYRO
