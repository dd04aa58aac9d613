#pragma once

#include <vector>

#include "app_shell/widgets/basic_grid_layout.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_view.h"

class UIScrollLooperArrowsCanvas;

/// What the two looping scroll lists share. By its length against the screen's, a strip of tiles is centred and still,
/// scrolls between its ends, or scrolls for ever by moving the tiles that leave one end to the other.
/// Author its scroll view stretched over the screen, with the grid as its content.
class ScrollStrip : public Engine::UiElement, public Engine::IDragListener {
public:
    static void Describe(Engine::Type<ScrollStrip>& type);

    /// The scroll view: by default its own object's.
    Engine::Ref<Engine::ScrollView> View() const {
        return scrollRect ? scrollRect : GetComponent<Engine::ScrollView>();
    }
    /// Empty without a scroll view or content.
    Engine::Ref<Engine::RectTransform> Content() const;
    int ContentChildCount() const { return Content() ? Content()->ChildCount() : 0; }
    /// Whether it has been set up as too short to scroll.
    bool IsFixed() const { return View() && !View()->Enabled(); }

    void LimitScroll() { View()->movement = Engine::ScrollView::Movement::Elastic; }
    /// Moves the tiles that have left one end to the other.
    virtual void UpdateScrollLooper() = 0;

    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::Ref<BasicGridLayout> gridLayout;
    Engine::Ref<UIScrollLooperArrowsCanvas> arrowCanvas;
    bool autoInitOnCreated = false;
    bool scrollerInit = false;      ///< the set-up has finished
    bool scrollerPrepared = false;  ///< it loops

protected:
    /// A strip whose sideways scrolling is switched off is still a row.
    bool IsHorizontal() const { return !View()->vertical; }
    float GridX() const { return gridLayout->GetTransform().LocalPosition().x; }
    /// The tile's place as the scroll view sees it.
    Engine::Vec2 PlaceInView(const Engine::RectTransform& tile) const;
    /// The local coordinate, along the scrolling, of the tile that `index` means. A vertical list counts from its end.
    float TileCoordinate(int index) const;
    Engine::Ref<Engine::RectTransform> LastActiveTile() const;

    void BeginSetUp();
    /// Takes the tiles and their span. Gives the length of `screen`, or of the topmost rectangle, along the scrolling.
    float Measure(Engine::Ref<Engine::RectTransform> screen);
    void BecomeShort(float screenLength);
    /// The content gets as wide as what of it, up to `last`, does not fit on the screen.
    void BecomeClamped(float screenLength, float padding, const Engine::RectTransform& last);
    void BecomeFixed();
    void BecomeLooping(float screenLength, float contentY);
    virtual void OnScroll(Engine::Vec2 position);

    std::vector<Engine::Ref<Engine::RectTransform>> items;
    float margin = 0;  ///< the tiles' span: how far one jumps when it loops
    Engine::RoutineHandle m_setUp;
};
