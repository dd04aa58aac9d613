#pragma once

#include "engine/ui/scroll_position_controller.h"

namespace Engine {

/// Shows the children of its content as pages, `itemLength` apart, and snaps to one of them.
class PageList : public ScrollPositionController {
public:
    static void Describe(Type<PageList>& type);

    /// The page that it rests on or is heading for.
    int CurrentPage() const { return m_page; }
    void GoToPage(int index);
    void NextPage() { GoToPage(m_page + 1); }
    void PreviousPage() { GoToPage(m_page - 1); }

    /// Makes it the content's last child, unless it is one already.
    void AddPage(Transform& page);
    /// Happens by itself, late in the frame, when pages have come or gone or the list was resized.
    void LayOutPages();

    /// None: its first child.
    Ref<RectTransform> content;
    /// As soon as it heads for another page.
    Event<int> onPageChanged;

private:
    void Wake() override;
    void LateUpdate() override;
    void OnMoved() override;
    void OnHeadingFor(int index) override;

    RectTransform& Content();
    void SetOffset(RectTransform& rect, float pages) const;

    int m_page = 0;
    float m_laidOutPitch = 0;
};

}  // namespace Engine
