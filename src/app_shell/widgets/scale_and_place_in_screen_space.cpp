/*
 * Fits an object to the main camera's view by percentages, for its position, its scale or both.
 * With autoUpdate, Update compares the view and the percentages in use with those it saw last, and
 * recomputes only what a change affects. Without it, the work is done on enabling or on request.
 * The getters choose between the small, medium and big values by the aspect ratio, and the two
 * update methods read the getters. Each update raises its event only after it has written to the
 * transform.
 */
#include "app_shell/widgets/scale_and_place_in_screen_space.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "framework/core/constants.h"
#include "framework/input/view_fitting.h"

using namespace Engine;
using Fitter = ScaleAndPlaceInScreenSpace;
namespace Cam = QY::Constants::Cam;
namespace ViewFitting = QY::Functions::ViewFitting;

namespace {

template <class PictureRenderer>
Vec2 SizeShownBy(const Node& object) {
    const auto renderer = object.GetComponent<PictureRenderer>();
    // No renderer or no sprite counts as size 0, which GetScale turns into a scale of 0 and
    // UpdateScale then ignores.
    return renderer && renderer->sprite ? renderer->sprite->Size() : Vec2(0);
}

}  // namespace

void Fitter::Describe(Type<Fitter>& type) {
    type.Field("autoUpdate", &Fitter::autoUpdate);
    type.Field("updateWhenEnabled", &Fitter::updateWhenEnabled);
    type.Field("updateWhenCameraParamsChanges", &Fitter::updateWhenCameraParamsChanges);
    type.Field("smallToMediumRatioThreshold", &Fitter::smallToMediumRatioThreshold);
    type.Field("mediumToBigRatioThreshold", &Fitter::mediumToBigRatioThreshold);
    type.Field("rendererType", &Fitter::rendererType);

    type.Field("place", &Fitter::place);
    type.Field("useCustomSmallRatioPosition", &Fitter::useCustomSmallRatioPosition);
    type.Field("useCustomBigRatioPosition", &Fitter::useCustomBigRatioPosition);
    type.Field("xPositionSmall", &Fitter::xPositionSmall);
    type.Field("yPositionSmall", &Fitter::yPositionSmall);
    type.Field("xPositionMed", &Fitter::xPositionMed);
    type.Field("yPositionMed", &Fitter::yPositionMed);
    type.Field("xPositionBig", &Fitter::xPositionBig);
    type.Field("yPositionBig", &Fitter::yPositionBig);

    type.Field("scale", &Fitter::scale);
    type.Field("useCustomSmallRatioScale", &Fitter::useCustomSmallRatioScale);
    type.Field("useCustomBigRatioScale", &Fitter::useCustomBigRatioScale);
    type.Field("scaleX", &Fitter::scaleX);
    type.Field("scaleY", &Fitter::scaleY);
    type.Field("xScaleSmall", &Fitter::xScaleSmall);
    type.Field("yScaleSmall", &Fitter::yScaleSmall);
    type.Field("xScaleMedium", &Fitter::xScaleMedium);
    type.Field("yScaleMedium", &Fitter::yScaleMedium);
    type.Field("xScaleBig", &Fitter::xScaleBig);
    type.Field("yScaleBig", &Fitter::yScaleBig);

    type.Operation("UpdatePosition", &Fitter::UpdatePosition);
    // UpdateScale is overloaded, so a lambda picks the version that takes its percentages from the
    // fields.
    type.Operation("UpdateScale", [](Fitter& self) { self.UpdateScale(); });
}
ENGINE_REGISTER(Fitter);

// With the default thresholds the fallback, about 1.78, counts as a medium screen.
float Fitter::GetAspectRatio() { return Cam::Main() ? Cam::Main()->Aspect() : 16.f / 9; }

Fitter::ScreenRatio Fitter::CurrenRatio() const {
    const float ratio = GetAspectRatio();
    // A ratio equal to a threshold belongs to the larger class. With the defaults, 4:3 (1.33) is
    // small, 16:9 (1.78) is medium and exactly 2 is big.
    if (ratio < smallToMediumRatioThreshold) return ScreenRatio::Small;
    return ratio < mediumToBigRatioThreshold ? ScreenRatio::Medium : ScreenRatio::Big;
}

float Fitter::PositionInUse(float small, float medium, float big) const {
    // A small or big screen whose custom flag is off falls through to the medium value, so the
    // medium fields also serve as the general ones. On a 4:3 screen xPositionSmall has no effect
    // until useCustomSmallRatioPosition is set.
    if (useCustomSmallRatioPosition && CurrenRatio() == ScreenRatio::Small) return small;
    return useCustomBigRatioPosition && CurrenRatio() == ScreenRatio::Big ? big : medium;
}

float Fitter::ScaleInUse(float small, float medium, float big) const {
    if (useCustomSmallRatioScale && CurrenRatio() == ScreenRatio::Small) return small;
    return useCustomBigRatioScale && CurrenRatio() == ScreenRatio::Big ? big : medium;
}

float Fitter::GetXPosition() const { return PositionInUse(xPositionSmall, xPositionMed, xPositionBig); }
float Fitter::GetYPosition() const { return PositionInUse(yPositionSmall, yPositionMed, yPositionBig); }
float Fitter::GetXScalePercent() const { return ScaleInUse(xScaleSmall, xScaleMedium, xScaleBig); }
float Fitter::GetYScalePercent() const { return ScaleInUse(yScaleSmall, yScaleMedium, yScaleBig); }

// The medium value comes first in these setters, unlike in PositionInUse and ScaleInUse, which
// take small, medium, big.
void Fitter::SetXPosition(float value, float smallRatioValue, float bigRatioValue) {
    std::tie(xPositionMed, xPositionSmall, xPositionBig) = std::tuple(value, smallRatioValue, bigRatioValue);
}

void Fitter::SetYPosition(float value, float smallRatioValue, float bigRatioValue) {
    std::tie(yPositionMed, yPositionSmall, yPositionBig) = std::tuple(value, smallRatioValue, bigRatioValue);
}

void Fitter::SetXScalePercent(float value, float smallRatioValue, float bigRatioValue) {
    std::tie(xScaleMedium, xScaleSmall, xScaleBig) = std::tuple(value, smallRatioValue, bigRatioValue);
}

void Fitter::SetYScalePercent(float value, float smallRatioValue, float bigRatioValue) {
    std::tie(yScaleMedium, yScaleSmall, yScaleBig) = std::tuple(value, smallRatioValue, bigRatioValue);
}

// Copies settings only. The object itself moves when Update notices different percentages or when
// a caller asks for it. rendererType belongs to none of the three groups, so this object keeps its
// own.
void Fitter::CopyFrom(const Fitter& other, bool copyGeneral, bool copyPlace, bool copyScale) {
    // Takes pointers to members, of mixed types, and assigns each of those fields from the other
    // object.
    const auto copy = [&](auto... fields) { ((this->*fields = other.*fields), ...); };
    if (copyGeneral) {
        copy(&Fitter::autoUpdate, &Fitter::updateWhenEnabled, &Fitter::updateWhenCameraParamsChanges,
             &Fitter::smallToMediumRatioThreshold, &Fitter::mediumToBigRatioThreshold);
    }
    if (copyPlace) {
        copy(&Fitter::place, &Fitter::useCustomSmallRatioPosition, &Fitter::useCustomBigRatioPosition);
        SetXPosition(other.xPositionMed, other.xPositionSmall, other.xPositionBig);
        SetYPosition(other.yPositionMed, other.yPositionSmall, other.yPositionBig);
    }
    if (copyScale) {
        copy(&Fitter::scale, &Fitter::useCustomSmallRatioScale, &Fitter::useCustomBigRatioScale, &Fitter::scaleX,
             &Fitter::scaleY);
        SetXScalePercent(other.xScaleMedium, other.xScaleSmall, other.xScaleBig);
        SetYScalePercent(other.yScaleMedium, other.yScaleSmall, other.yScaleBig);
    }
}

void Fitter::OnEnable() {
    // With autoUpdate the first Update does this work, since nothing has been remembered by then.
    if (autoUpdate || !updateWhenEnabled) return;
    UpdatePosition();
    UpdateScale();
}

void Fitter::Update() {
    // This check also guards View, which uses the main camera without testing for it.
    if (!autoUpdate || !Cam::Main()) return;
    const Vec4 view = View();
    const Vec2 position(GetXPosition(), GetYPosition());
    const Vec2 span(GetXScalePercent(), GetYScalePercent());
    // Stored in a statement of its own, because both tests below need the answer. An empty
    // optional differs from any value, so the first pass updates position and scale alike.
    const bool viewChanged = std::exchange(m_lastView, view) != view;
    // The exchange has to stand left of the "or". On the right it would be skipped whenever the
    // view had changed, and the old position would stay remembered.
    if (std::exchange(m_lastPosition, position) != position || viewChanged) UpdatePosition();
    if (std::exchange(m_lastScale, span) != span || viewChanged) UpdateScale();
}

Vec4 Fitter::View() const {
    // With the flag off only the aspect ratio counts, so moving or zooming the camera triggers no
    // update.
    if (!updateWhenCameraParamsChanges) return Vec4(GetAspectRatio());
    return {GetAspectRatio(), Cam::Main()->orthographicSize, Vec2(Cam::Main()->GetTransform().Position())};
}

void Fitter::UpdatePosition() {
    if (!place || !Cam::Main()) return;
    // Percentages become fractions here: the default of 50 and 50 gives (0.5, 0.5), the middle of
    // the view.
    const Vec2 point = ViewFitting::PointAt(*Cam::Main(), Vec2(GetXPosition(), GetYPosition()) / 100.f);
    // A point that is not a number would spoil the transform, so the object keeps its place and no
    // event is raised.
    if (std::isnan(point.x) || std::isnan(point.y)) return;
    GetTransform().SetPositionXY(point);
    OnPositionUpdateComplete.Invoke();
}

// The percentages given hold for this call and are not stored. With autoUpdate, the next change of
// view applies those of the fields again.
void Fitter::UpdateScale(float xPercent, float yPercent) {
    if (!scale) return;
    const Vec3 fitted = GetScale(xPercent, yPercent);
    // A zero is how GetScale reports that there is no camera or picture. The object keeps its
    // scale instead of vanishing.
    if (fitted.x == 0 || fitted.y == 0) return;
    GetTransform().SetLocalScale(fitted);
    OnScaleScaleComplete.Invoke();
}

Vec3 Fitter::GetScale(float xPercent, float yPercent) const {
    const Vec2 size = PictureSize();
    // The fit is worked out only for a picture with a width and a height.
    if (!Cam::Main() || size.x == 0 || size.y == 0) return {0, 0, 1};
    return {ViewFitting::ScaleToSpan(*Cam::Main(), size, Vec2(xPercent, yPercent) / 100.f, scaleX, scaleY), 1};
}

Vec2 Fitter::PictureSize() const {
    const bool isSprite = rendererType == RendererType::SpriteRenderer;
    return isSprite ? SizeShownBy<SpriteRenderer>(*this) : SizeShownBy<VectorRenderer>(*this);
}
