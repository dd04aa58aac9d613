/*
 * Sizes and places its object to cover the view, then switches itself off. Update picks the way: a
 * RectTransform gets the screen's size, anything else is treated as a sprite, moved to a
 * percentage of the view and scaled by what FillingScale returns. The public methods can also be
 * called directly, and then go by their arguments instead of the fields.
 */
#include "worlds/dunmarrow/driving/camera/fill_screenspace.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/constants.h"

using namespace Engine;
namespace ScreenInfo = QY::Functions::ScreenInfo;

namespace DM {

void FillScreenspace::Describe(Type<FillScreenspace>& type) {
    type.Field("fillScreenAtStart", &FillScreenspace::fillScreenAtStart);
    type.Field("scaleWidth", &FillScreenspace::scaleWidth);
    type.Field("scaleHeight", &FillScreenspace::scaleHeight);
    type.Field("useDifferentsDependingOnRatio", &FillScreenspace::useDifferentsDependingOnRatio);
    type.Field("scaleWidthSmallRatio", &FillScreenspace::scaleWidthSmallRatio);
    type.Field("scaleHeightSmallRatio", &FillScreenspace::scaleHeightSmallRatio);
    type.Field("pivot", &FillScreenspace::pivot);
    type.Field("xPosInPorcentage", &FillScreenspace::xPosInPorcentage);
    type.Field("yPosInPorcentage", &FillScreenspace::yPosInPorcentage);
}
ENGINE_REGISTER(FillScreenspace);

void FillScreenspace::Update() {
    // Off before the early returns, so one enabling gives one fit; enable it again to refit after
    // the view has changed.
    SetEnabled(false);
    if (!fillScreenAtStart) return;
    if (GetComponent<RectTransform>()) return FillScreenRect();
    const bool tablet =
        useDifferentsDependingOnRatio && ScreenInfo::GetAspectRatio() < ScreenInfo::kRatioChangeSizeValue;
    FillScreenTrans(pivot, GetComponent<SpriteRenderer>()->WorldBounds(), xPosInPorcentage, yPosInPorcentage,
                    tablet ? scaleWidthSmallRatio : scaleWidth, tablet ? scaleHeightSmallRatio : scaleHeight, true);
}

void FillScreenspace::FillScreenRect() {
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    rect->SetAnchoredPosition(Vec2(0));
    rect->SetSizeDelta(Screen::Size());
    rect->SetLocalScale(1);
}

void FillScreenspace::FillScreenTrans(BoundPosition boundsPivot, const Bounds& bounds, float xPos, float yPos,
                                      bool fillWidth, bool fillHeight, bool recalculateBounds) {
    // boundsPivot counts only with recalculateBounds; otherwise the centre is used.
    GetTransform().SetPosition(ScreenInfo::SetScreenPositionInPorcentage(
        xPos, yPos, bounds, recalculateBounds ? boundsPivot : BoundPosition::center));
    const std::optional<Vec2> fit = FillingScale();
    if (!fit || !(fillWidth || fillHeight)) return;
    // The axis that is not filled borrows the other's factor. A sprite of 8 by 6 in a view of 32
    // by 18 has the factors 4 and 3; filling only the width gives 4 and 4, so 32 by 24, which
    // overlaps the view's height.
    GetTransform().SetLocalScale({fillWidth ? fit->x : fit->y, fillHeight ? fit->y : fit->x, 1});
}

void FillScreenspace::FillScreenTrans(bool recenter, bool fillWidth, bool fillHeight) {
    if (recenter) GetTransform().SetPosition(ScreenInfo::SetScreenPositionInPorcentage(50, 50));
    const std::optional<Vec2> fit = FillingScale();
    if (!fit || !(fillWidth || fillHeight)) return;
    const Vec3 scale = GetTransform().LocalScale();
    // The same sprite at scale 1, with only the width filled, gets 4 and 1 here.
    GetTransform().SetLocalScale({fillWidth ? fit->x : scale.x, fillHeight ? fit->y : scale.y, 1});
}

std::optional<Vec2> FillScreenspace::FillingScale() const {
    const Ref<SpriteRenderer> picture = GetComponent<SpriteRenderer>();
    if (!picture || !picture->sprite) return std::nullopt;
    // Divided by the sprite's own size, not by its scaled bounds, so a repeated fit does not build
    // on the last.
    return QY::Constants::Cam::Main()->VisibleRect().Size() / picture->sprite->Size();
}

}  // namespace DM
