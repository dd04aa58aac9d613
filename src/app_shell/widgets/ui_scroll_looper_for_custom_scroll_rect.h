#pragma once

#include "app_shell/widgets/scroll_strip.h"
#include "framework/modular/variables.h"

/// The strip of the video thumbnails. It loops, sideways only, from 1.6 times the screen's width on, and moves layers
/// of scenery along.
class UIScrollLooperForCustomScrollRect : public ScrollStrip {
public:
    struct ParallaxTransform {
        static void Describe(Engine::Type<ParallaxTransform>& type);

        Engine::AssetRef<QY::Modular::TransformRefVariable> transformRef;
        float parallaxFactor = 0;
        bool isRectTransform = false;  ///< it moves in canvas units, not in the world's
        float m_oldXPos = 0;
    };

    static void Describe(Engine::Type<UIScrollLooperForCustomScrollRect>& type);

    /// Sets it up over a few frames; call it again when the tiles have changed. Without tiles `onFinished` never runs.
    void InitScroller(bool setToStartPos = true, Engine::Callback<> onFinished = {});
    void ResetStartPositionValues();
    void UpdateScrollLooper() override;
    /// Only while it loops.
    void SmoothScrollToElement(int index, float time);

    float XMargin() const { return margin; }
    Engine::Ref<Engine::Transform> GetContentChild(int index) const;
    /// The present drag has gone too far to be taken for a tap.
    bool CancelsClick() const { return m_cancelClick; }

    void OnBeginDrag(const Engine::PointerEvent&) override;
    void OnEndDrag(const Engine::PointerEvent&) override { m_cancelClick = false; }

    Engine::Ref<Engine::RectTransform> canvasRectTransform;  ///< the screen; by default the topmost rectangle
    float yPos = 0;                                          ///< of the content
    float scrollMaxDistanceToClickElement = 30;
    float autoMovePositionCenterOffset = 0;  ///< where a smooth scroll puts its tile
    std::vector<ParallaxTransform> parallaxLayers;

private:
    void Wake() override;
    void OnScroll(Engine::Vec2 position) override;
    Engine::Task<> InitScrollerAsync(Engine::Callback<> onFinished);
    void MoveParallaxLayers();

    Engine::Vec2 m_startPos{0};
    bool m_cancelClick = false;
    bool allowSmoothScroll = false;
};
