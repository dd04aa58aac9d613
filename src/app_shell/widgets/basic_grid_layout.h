#pragma once

#include "engine/ui/ui_element.h"

/// Lines its children up in a row or a column, singly or in pairs, when it is asked to. Lengths are canvas units.
class BasicGridLayout : public Engine::UiElement {
public:
    static void Describe(Engine::Type<BasicGridLayout>& type);

    /// An inactive child keeps its slot, and so leaves a gap.
    void PlaceChildElements();
    void PlaceChildElements(bool inPairs, bool centred);
    void ResizeAndPlaceChildElements(Engine::Vec2 size);
    Engine::Vec2 GetGridAnchoredPositionAt(int index) const;

    bool vertical = false;
    float startPadding = 15;  ///< moves a row of pairs forwards, and every other layout backwards
    bool centerLayout = false;
    bool twoElementsInRow = false;
    Engine::Vec2 cellSize{0};
    Engine::Vec2 spacing{0};

private:
    void CentreChildren();
};
