/*
 * Fits cameras, rect transforms, positions and sprites to the screen's aspect ratio. Each
 * component reads GetAspectRatio() when it runs, sorts it into a band by the shared constants, and
 * writes the values that data holds for that band to its own object. The two sizers can also blend
 * between bands, and are offered as operations so that data may run them again after Start. The
 * components share no state and do not all use the same band edges, so a change to one does not
 * carry over to the rest.
 */
#include "app_shell/widgets/adapters/ratio_adapters.h"

#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/constants.h"
#include "framework/input/screen_info.h"

using namespace Engine;
using namespace QY::Functions::ScreenInfo;

using CameraSizer = SetCameraSizeDependingOnScreenRatio;
using RectSizer = SetRectTransformSizeDependingOnScreenRatio;

void CameraSizer::Describe(Type<CameraSizer>& type) {
    type.Field("usePerspective", &CameraSizer::usePerspective);
    type.Field("ortographicSizeBigRatio", &CameraSizer::ortographicSizeBigRatio);
    type.Field("ortographicSizeSmallRatio", &CameraSizer::ortographicSizeSmallRatio);
    type.Field("useThirdSizeForIphoneX", &CameraSizer::useThirdSizeForIphoneX);
    type.Field("iphoneXRatio", &CameraSizer::iphoneXRatio);
    type.Field("lerpBetweenRatios", &CameraSizer::lerpBetweenRatios);
    type.Field("setLocalPosition", &CameraSizer::setLocalPosition);
    type.Field("mediumRatioLocalPos", &CameraSizer::mediumRatioLocalPos);
    type.Field("smallRatioLocalPos", &CameraSizer::smallRatioLocalPos);
    type.Field("iphoneXRatioLocalPos", &CameraSizer::iphoneXRatioLocalPos);
    type.Operation("SetCameraSize", &CameraSizer::SetCameraSize);
}
ENGINE_REGISTER(SetCameraSizeDependingOnScreenRatio);

// Reads the band that SetCameraSize stored last, not the present screen. The middle argument is
// for 16:9, so callers pass the "BigRatio" size second and the "iphoneXRatio" one third.
template <class T>
T CameraSizer::OfBand(T small, T medium, T big) const {
    if (currentUsingRatio == CurrentRatioType::Small) return small;
    return currentUsingRatio == CurrentRatioType::Medium ? medium : big;
}

// The conditional yields one of the two members itself, not a copy, so the assignment changes that
// one and leaves the other as it was. Being a template, it serves any lens type that has both
// members.
template <class Lens>
void CameraSizer::Apply(Lens& lens) const {
    (usePerspective ? lens.fieldOfView : lens.orthographicSize) = m_currentOrtographicSize;
}

// The band has to be stored before anything else, because both OfBand and LerpedSize choose by it.
void CameraSizer::SetCameraSize() {
    currentUsingRatio = MeasureBand();
    m_currentOrtographicSize =
        lerpBetweenRatios ? LerpedSize() : OfBand(ortographicSizeSmallRatio, ortographicSizeBigRatio, iphoneXRatio);
    // The position is taken whole from one band, even when the size is blended.
    if (setLocalPosition) {
        GetTransform().SetLocalPosition(OfBand(smallRatioLocalPos, mediumRatioLocalPos, iphoneXRatioLocalPos));
    }
    if (const Ref<VirtualCamera> virtualCamera = GetComponent<VirtualCamera>()) {
        Apply(*virtualCamera);
    } else if (const Ref<Camera> camera = GetComponent<Camera>()) {
        Apply(*camera);
    }
}

CameraSizer::CurrentRatioType CameraSizer::MeasureBand() const {
    const float aspect = GetAspectRatio();
    // The edge itself belongs to Medium. With the edge at 1.55, a 4:3 screen (1.33) is Small and a
    // 16:9 one (1.78) is Medium. A screen of 2.17 is Big only with useThirdSizeForIphoneX, and
    // otherwise stays Medium.
    if (aspect < kRatioChangeSizeValue) return CurrentRatioType::Small;
    const bool isLong = useThirdSizeForIphoneX && aspect >= kIphoneXReferenceMinSize;
    return isLong ? CurrentRatioType::Big : CurrentRatioType::Medium;
}

// Blends between two neighbouring sizes: big and iphoneX when the third size is in use and the
// band is past Small, otherwise small and big.
float CameraSizer::LerpedSize() const {
    float size = useThirdSizeForIphoneX && currentUsingRatio != CurrentRatioType::Small
                     ? GetLerpedValueDependingOnRatio(ortographicSizeBigRatio, iphoneXRatio)
                     : GetLerpedValueDependingOnRatio(ortographicSizeSmallRatio, ortographicSizeBigRatio);
    // Without the third size this caps the blend, and the next line gives it a floor: for sizes 10
    // and 14, a blend of 15 becomes 14 and one of 9 becomes 10. With the third size just the floor
    // applies.
    if (!useThirdSizeForIphoneX) size = std::min(size, ortographicSizeBigRatio);
    return std::max(size, ortographicSizeSmallRatio);
}

void RectSizer::Describe(Type<RectSizer>& type) {
    type.Field("lerpBetweenValues", &RectSizer::lerpBetweenValues);
    type.Field("desactivateAfterStart", &RectSizer::desactivateAfterStart);
    type.Field("updateScale", &RectSizer::updateScale);
    type.Field("m_bigRatioPosition", &RectSizer::m_bigRatioPosition);
    type.Field("m_bigRatioSize", &RectSizer::m_bigRatioSize);
    type.Field("m_bigRatioScale", &RectSizer::m_bigRatioScale);
    type.Field("m_smallRatioPosition", &RectSizer::m_smallRatioPosition);
    type.Field("m_smallRatioSize", &RectSizer::m_smallRatioSize);
    type.Field("m_smallRatioScale", &RectSizer::m_smallRatioScale);
    type.Field("m_iphoneXRatioPosition", &RectSizer::m_iphoneXRatioPosition);
    type.Field("m_iphoneXRatioSize", &RectSizer::m_iphoneXRatioSize);
    type.Field("m_iphoneXRatioScale", &RectSizer::m_iphoneXRatioScale);
    type.Operation("UpdateSize", &RectSizer::UpdateSize);
}
ENGINE_REGISTER(SetRectTransformSizeDependingOnScreenRatio);

// UpdateSize does not look at the enabled state, so it can still be called after the component has
// switched itself off.
void RectSizer::Start() {
    UpdateSize();
    if (desactivateAfterStart) SetEnabled(false);
}

void RectSizer::UpdateSize() {
    const float aspect = GetAspectRatio();
    // Long phones are settled first and take their values unblended, whatever lerpBetweenValues
    // says. No field turns this off, so the iphoneX fields must be filled in even where they equal
    // the big ones; their defaults are a zero position and size.
    if (aspect >= kIphoneXReferenceMinSize)
        return Apply(m_iphoneXRatioPosition, m_iphoneXRatioSize, m_iphoneXRatioScale);

    const bool isBig = aspect > kRatioChangeSizeValue;
    // Unblended, the share is exactly 0 or 1 and mix returns one end. Blended, a share of 0.25
    // between widths of 100 and 200 gives 125.
    const float bigShare = lerpBetweenValues ? GetLerpedValueDependingOnRatio(0, 1) : static_cast<float>(isBig);
    Apply(glm::mix(m_smallRatioPosition, m_bigRatioPosition, bigShare),
          glm::mix(m_smallRatioSize, m_bigRatioSize, bigShare), isBig ? m_bigRatioScale : m_smallRatioScale);
}

void RectSizer::Apply(Vec2 position, Vec2 size, float scale) {
    const Ref<RectTransform> rect = RectTransform::Of(*this);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    if (updateScale) rect->SetLocalScale(scale);
}

void SetInitialPositionDependingOnRatio::Describe(Type<SetInitialPositionDependingOnRatio>& type) {
    using Self = SetInitialPositionDependingOnRatio;
    type.Field("useLocalPosition", &Self::useLocalPosition);
    type.Field("smallRatioStartPosition", &Self::smallRatioStartPosition);
    type.Field("mediumRatioStartPosition", &Self::mediumRatioStartPosition);
    type.Field("bigRatioStartPosition", &Self::bigRatioStartPosition);
}
ENGINE_REGISTER(SetInitialPositionDependingOnRatio);

void SetInitialPositionDependingOnRatio::Start() {
    if (useLocalPosition) {
        GetTransform().SetLocalPosition(StartPosition());
    } else {
        GetTransform().SetPosition(StartPosition());
    }
}

// Both edges belong to the lower band. Long phones have no band of their own here, so a 2:1 screen
// also gets bigRatioStartPosition.
Vec3 SetInitialPositionDependingOnRatio::StartPosition() const {
    const float aspect = GetAspectRatio();
    if (aspect <= kSmallRatioReferenceSize) return smallRatioStartPosition;
    return aspect <= kBigRatioReferenceSize ? mediumRatioStartPosition : bigRatioStartPosition;
}

void SpriteCorrectorIphoneX::Describe(Type<SpriteCorrectorIphoneX>& type) {
    type.Field("scaleMultiplier", &SpriteCorrectorIphoneX::scaleMultiplier);
}
ENGINE_REGISTER(SpriteCorrectorIphoneX);

// The scale is set outright, not multiplied, so enabling the object again does not add up. Any
// scale the object had is replaced, by 1 on shorter screens.
void SpriteCorrectorIphoneX::OnEnable() {
    if (!QY::Constants::Cam::Main()) return;
    GetTransform().SetLocalScale(GetAspectRatio() >= kIphoneXReferenceMinSize ? scaleMultiplier : 1);
}
