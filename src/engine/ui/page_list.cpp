#include "engine/ui/page_list.h"

namespace Engine {

void PageList::Describe(Type<PageList>& type) {
    type.Base<ScrollPositionController>();
    type.Field("content", &PageList::content);
    type.Field("onPageChanged", &PageList::onPageChanged);
    type.Operation("GoToPage", &PageList::GoToPage);
    type.Operation("NextPage", &PageList::NextPage);
    type.Operation("PreviousPage", &PageList::PreviousPage);
    type.Check([](const PageList& self, Checker& checker) {
        if (self.loop) checker.Fail("a page list cannot loop: use a RecyclingView");
    });
}
ENGINE_REGISTER(PageList);

void PageList::GoToPage(int index) {
    LayOutPages();
    ScrollTo(index, snapDuration);
}

void PageList::AddPage(Transform& page) {
    page.SetParent(Content(), Keep::Local);
    LayOutPages();
}

void PageList::LayOutPages() {
    const RectTransform& pages = Content();
    SetItemCount(pages.ChildCount());
    m_laidOutPitch = Pitch();
    for (int i = 0; i < ItemCount(); ++i) SetOffset(*RectTransform::Of(*pages.Child(i)), float(i));
    OnMoved();
}

void PageList::Wake() {
    LayOutPages();
    m_page = CurrentItem();
}

void PageList::LateUpdate() {
    if (content && (content->ChildCount() != ItemCount() || Pitch() != m_laidOutPitch)) LayOutPages();
    ScrollPositionController::LateUpdate();
}

void PageList::OnMoved() { SetOffset(Content(), -Position()); }

void PageList::OnHeadingFor(int index) {
    if (std::exchange(m_page, index) != index) onPageChanged.Invoke(index);
}

RectTransform& PageList::Content() {
    if (!content) content = RectTransform::Of(*GetTransform().Child(0));
    return *content;
}

void PageList::SetOffset(RectTransform& rect, float pages) const {
    if (vertical) return rect.SetAnchoredY(-pages * Pitch());
    rect.SetAnchoredX(pages * Pitch());
}

}  // namespace Engine
