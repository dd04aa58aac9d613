/*
 * Measures the picture on an object and scales the object to fill the wanted share of the main
 * camera's view. Update tries until UpdateScale succeeds or the attempts run out; after that
 * FollowChanges fits again when the watched values differ from the last ones. UpdateScale joins
 * three steps: PictureSize gives the size, Shares the fractions of the view, and Multipliers the
 * final correction.
 */
#include "worlds/dunmarrow/garage_and_minigames/screen_fitting/scale_object_in_screen_space.h"

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "framework/core/constants.h"
#include "framework/input/view_fitting.h"
#include "worlds/dunmarrow/garage_and_minigames/screen_fitting/ratio_class.h"

using namespace Engine;
namespace ScreenInfo = QY::Functions::ScreenInfo;

namespace {

constexpr int kMostAttempts = 6;

Vec2 SizeOf(const AssetRef<Sprite>& sprite) { return sprite ? sprite->Size() : Vec2(0); }

}  // namespace

void ScaleObjectInScreenSpace::Describe(Type<ScaleObjectInScreenSpace>& type) {
    using Self = ScaleObjectInScreenSpace;
    type.Field("isMeshRenderer", &Self::isMeshRenderer);
    type.Field("updateValuesInGame", &Self::updateValuesInGame);
    type.Field("scaleX", &Self::scaleX);
    type.Field("scaleY", &Self::scaleY);
    type.Field("xProportion", &Self::xProportion);
    type.Field("yProportion", &Self::yProportion);
    type.Field("smallRatioXProportion", &Self::smallRatioXProportion);
    type.Field("smallRatioYProportion", &Self::smallRatioYProportion);
    type.Field("useRandomRange", &Self::useRandomRange);
    type.Field("plusMinusRange", &Self::plusMinusRange);
    type.Field("useIphoneXSpecialMultiplier", &Self::useIphoneXSpecialMultiplier);
    type.Field("iphoneXScaleMultiplier", &Self::iphoneXScaleMultiplier);
    type.Field("useSpecialScaleMultiplier", &Self::useSpecialScaleMultiplier);
    type.Field("specialScaleMultiplier", &Self::specialScaleMultiplier);
    type.Field("useCustomSpriteRenderer", &Self::useCustomSpriteRenderer);
    type.Field("customRenderer", &Self::customRenderer);
    type.Operation("UpdateScale", &Self::UpdateScale);
}
ENGINE_REGISTER(ScaleObjectInScreenSpace);

void ScaleObjectInScreenSpace::OnEnable() {
    useSmallRatioProportion = DM::IsSmallRatio();
    firstUpdateDone = false;
    m_cam = QY::Constants::Cam::Main();
}

void ScaleObjectInScreenSpace::Update() {
    if (!firstUpdateDone) {
        ++triedTimes;
        firstUpdateDone = UpdateScale() || triedTimes >= kMostAttempts;
    } else if (scaleX || scaleY) {
        // FollowChanges runs even in the frame that switches the component off. As m_lastRequest
        // starts with both axes false, its first comparison always differs and causes a second
        // fit.
        if (!updateValuesInGame) SetEnabled(false);
        FollowChanges();
    }
}

void ScaleObjectInScreenSpace::FollowChanges() {
    if (!m_cam) return;
    const Request request{scaleX, scaleY, {xProportion, yProportion}, m_cam->orthographicSize};
    // The request is stored before the fit and whatever its result, so a refit that fails is not
    // repeated until a value changes.
    if (std::exchange(m_lastRequest, request) != request) UpdateScale();
}

bool ScaleObjectInScreenSpace::UpdateScale() {
    const Ref<Camera> camera = QY::Constants::Cam::Main();
    const Vec2 size = PictureSize();
    if (!camera || size.x == 0 || size.y == 0) return false;
    // Shares picks its proportions by this flag, and a caller may come while the component is
    // disabled, long after OnEnable set it.
    useSmallRatioProportion = DM::IsSmallRatio();

    const Vec2 fitted = QY::Functions::ViewFitting::ScaleToSpan(*camera, size, Shares(), scaleX, scaleY);
    GetTransform().SetLocalScale({fitted * Multipliers(), 1});
    return true;
}

Vec2 ScaleObjectInScreenSpace::PictureSize() const {
    if (isMeshRenderer) {
        const auto mesh = GetComponent<MeshRenderer>();
        return mesh ? Vec2(mesh->WorldBounds().Size()) : Vec2(0);
    }
    // The vector renderer is tried only when there is no sprite renderer at all; a sprite renderer
    // without a sprite gives zero.
    const auto renderer = useCustomSpriteRenderer && customRenderer ? customRenderer : GetComponent<SpriteRenderer>();
    if (renderer) return SizeOf(renderer->sprite);
    const auto vectorArt = GetComponent<VectorRenderer>();
    return vectorArt ? SizeOf(vectorArt->sprite) : Vec2(0);
}

Vec2 ScaleObjectInScreenSpace::Shares() const {
    if (!useRandomRange) return Vec2(GetXProportion(), GetYProportion()) / 100.f;
    // One draw serves both axes: 50 with a range of 5 gives a share between 0.45 and 0.55 for x
    // and y alike. Every fit draws anew.
    const float middle = scaleX ? GetXProportion() : GetYProportion();
    return Vec2(Random::Range(middle - plusMinusRange, middle + plusMinusRange) / 100);
}

Vec2 ScaleObjectInScreenSpace::Multipliers() const {
    Vec2 factors(1);
    if (useSpecialScaleMultiplier) {
        Log::Error("scaler badly implemented!");
        // Changes a factor only when exactly one axis is fitted. With scaleX alone, a special
        // multiplier of 1.2 and a long phone's 0.5 give (0.6, 0.5).
        if (scaleX != scaleY) (scaleX ? factors.x : factors.y) = specialScaleMultiplier;
    }
    const bool isLongPhone = ScreenInfo::GetAspectRatio() >= ScreenInfo::kIphoneXReferenceMinSize;
    return useIphoneXSpecialMultiplier && isLongPhone ? factors * iphoneXScaleMultiplier : factors;
}
