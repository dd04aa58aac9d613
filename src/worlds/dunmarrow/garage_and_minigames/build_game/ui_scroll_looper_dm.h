#pragma once

#include <vector>

#include "engine/ui/ui_element.h"

class BasicGridLayout;

namespace Engine {
class ScrollView;
}

namespace DM {

/// Makes the sideways scroll view on its object endless, unless its row fits on the screen. The view's pivot is at
/// its left edge. Unlike the menus' strips, it wraps as soon as the row is longer than the screen, and never centres.
class UIScrollLooperDM : public Engine::UiElement {
public:
    static void Describe(Engine::Type<UIScrollLooperDM>& type);

    /// Sets it up over a few frames. Without a scroll view or items, `onFinished` never runs.
    void InitScroller(Engine::Callback<> onFinished = {});
    bool ScrollerInit() const { return scrollerInit; }
    void ResetStartPositionValues();
    /// Takes the content's children anew, but keeps the span.
    void UpdateNumberOfItem();
    /// Moves the items that have left one end to the other.
    void UpdateScrollLooper();

    void LimitScroll();
    void ClearScrollLimit();
    void SetToLocalPosition(float localXPos);
    int ContentChildCount() const;
    /// The row's span as it is now, and as it was at the set-up.
    float GetTotalWidthElements() const;
    float XMargin() const { return xMargin; }

    Engine::Ref<BasicGridLayout> gridLayout;
    bool autoInitOnAwake = false;
    float yPos = 0;  ///< the content's anchored y

private:
    void Wake() override;

    Engine::Ref<Engine::ScrollView> View() const;
    Engine::Routine InitScrollerCR(Engine::Callback<> onFinished);
    void Measure();

    std::vector<Engine::Ref<Engine::RectTransform>> items;
    float xMargin = 0;
    bool scrollerInit = false;
    Engine::RoutineHandle m_setUp;
};

}  // namespace DM
