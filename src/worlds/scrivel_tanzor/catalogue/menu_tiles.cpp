/*
 * Animates the tiles of a strip: one swelling when tapped, or all of them growing and shrinking
 * together.
 */
#include "worlds/scrivel_tanzor/catalogue/menu_tiles.h"

#include "app_shell/widgets/ui_scroll_looper.h"
#include "framework/utilities/tween_extensions.h"

using namespace Engine;

namespace Catalogues {

void MenuTile::Swell(Ref<Transform> part) {
    constexpr float kSwellSeconds = 0.5f;
    if (!part) return;
    // Taken only once: during a swell the tile is already the last sibling, so a second tap on
    // tile 2 of 6 would otherwise store 5 as its place.
    if (m_siblingIndex < 0) m_siblingIndex = GetTransform().SiblingIndex();
    GetTransform().SetAsLastSibling();
    TweenQYExtensions::DOClickedPunch(part, kSwellSeconds).OnComplete(this, &MenuTile::ResetSibling);
}

void RewindStrip(UIScrollLooper& scroller) {
    if (!scroller.IsFixed()) scroller.ResetStartPositionValues();
}

void GrowTiles(const Transform& content, float delay) {
    constexpr float kStagger = 0.125f, kSeconds = 0.45f, kOvershoot = 1.1f;
    for (const Ref<Transform>& tile : content.Children()) {
        // Ends a shrink that is still running, which would otherwise pull against the new scale.
        Tweens::Kill(tile);
        tile->SetLocalScale(0);
        Tweens::Scale(tile, 1, kSeconds).Easing(Ease::OutBack, kOvershoot).Delay(delay);
        // With no initial delay, the third tile starts after 0.25 seconds.
        delay += kStagger;
    }
}

void ShrinkTiles(const Transform& content, float seconds, float delay) {
    for (const Ref<Transform>& tile : content.Children()) {
        Tweens::Kill(tile);
        Tweens::Scale(tile, 0, seconds).Easing(Ease::InOutSine).Delay(delay);
    }
}

}  // namespace Catalogues
