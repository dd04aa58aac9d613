#pragma once

#include "app_shell/widgets/scroll_strip.h"
#include "engine/tween/tween.h"

/// The strip of the worlds' menus. It loops from twice the screen's length on, and always when it is vertical.
class UIScrollLooper : public ScrollStrip {
public:
    static void Describe(Engine::Type<UIScrollLooper>& type);

    /// Sets it up over a few frames; call it again when the tiles have changed. Without tiles `onFinished` never runs.
    void InitScroller(Engine::Callback<> onFinished = {});
    /// The same, to be awaited. It also ends without tiles.
    Engine::Routine InitScrollerCR();
    /// Back to its start, and not centred.
    void ResetStartPositionValues(bool animateHideLeftArrow = false);
    void UpdateScrollLooper() override;

    void EnableScroll(bool enable) { View()->horizontal = enable; }
    bool isScrollEnabled() const { return View()->horizontal; }

    void SetToLocalPosition(float localPosition);
    void SetPositionToElement(int elementIndex) { SetToLocalPosition(TileCoordinate(elementIndex)); }
    void SmoothScrollToLocalPosition(float position, float time);
    void SmoothScrollToElement(int index, float time, bool timeDependsOnDistance = false, float distanceMultiplier = 1);

    void OnBeginDrag(const Engine::PointerEvent& event) override { startPos = event.position; }
    /// A wobbly tap is still a tap.
    void OnEndDrag(const Engine::PointerEvent& event) override;

    Engine::Ref<Engine::RectTransform> root;               ///< the screen; by default the topmost rectangle
    float scrollMaxDistanceToClickElement = 50;            ///< pixels
    float anchoredPosOffset = 0.5f;                        ///< its anchor across the scrolling
    Engine::Ref<Engine::RectTransform> objectToScrollToo;  ///< follows at a quarter of the speed

private:
    void Start() override;
    /// A scroll view on another object takes the drags, which then never reach this one.
    void HearDragsOfAnotherScrollView();
    Engine::Routine SetUp(Engine::Callback<> onFinished);
    void ShowArrows(bool show);
    void MoveFollower();

    Engine::Vec2 startPos{0};
    float oldPos = 0;  ///< the grid's place when the follower last moved
};
