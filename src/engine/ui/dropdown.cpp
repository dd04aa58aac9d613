/*
 * Shows the chosen option as a caption and builds a list of buttons each time it opens. Open adds
 * a blocker under the root canvas, copies the item once per option and raises the list; Close
 * destroys the blocker and copies again and hides the list. The blocker's reference is also the
 * open flag. Every way of setting the value ends in SetValueWithoutNotify, which keeps the index
 * in range and the caption in step.
 */
#include "engine/ui/dropdown.h"

#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"

namespace Engine {
namespace {

constexpr int kOpenListOrder = 30000;

void Raise(RectTransform& rect, int order) {
    const SortingLayer layer = rect.GetCanvas()->RootCanvas().sortingLayer;
    const Ref<Canvas> canvas = rect.GetOrAddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayer = layer;
    canvas->order = order;
}

}  // namespace

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Base<Control>();
    type.Field("options", &Dropdown::m_options);
    type.Field("value", &Dropdown::m_value);
    type.Field("caption", &Dropdown::caption);
    type.Field("list", &Dropdown::list).Required();
    type.Field("item", &Dropdown::item).Required();
    type.Field("onValueChanged", &Dropdown::onValueChanged);
    type.Operation("SetValue", &Dropdown::SetValue);
}
ENGINE_REGISTER(Dropdown);

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The open buttons hold indices into the old options, so they go before the list is replaced.
    Close();
    m_options = std::move(options);
    SetValueWithoutNotify(m_value);
}

void Dropdown::SetValue(int value) {
    const int before = m_value;
    SetValueWithoutNotify(value);
    // Compared after clamping: with three options and a value of 2, SetValue(7) ends at 2 again
    // and raises nothing.
    if (m_value != before) onValueChanged.Invoke(m_value);
}

void Dropdown::SetValueWithoutNotify(int value) {
    // An empty list gives 0, which is then no valid index, so the caption is checked for emptiness
    // separately.
    m_value = m_options.empty() ? 0 : ClampInt(value, 0, int(m_options.size()) - 1);
    if (caption) caption->SetText(m_options.empty() ? "" : m_options[m_value]);
}

void Dropdown::Open() {
    if (IsOpen() || !ActiveAndEnabled()) return;
    AddBlocker();
    for (int i = 0; i < int(m_options.size()); ++i) AddOptionButton(i);
    Raise(*list, kOpenListOrder);
    list->SetActive(true);
}

void Dropdown::Close() {
    if (!IsOpen()) return;
    // The members are emptied before anything is destroyed, so IsOpen() is false from here on and
    // a nested Close returns at once.
    Destroy(std::exchange(m_blocker, nullptr));
    for (const Ref<SceneObject>& button : std::exchange(m_optionButtons, {})) Destroy(button);
    if (list) list->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) Open();
}

void Dropdown::Wake() {
    Control::Wake();
    // Brings a loaded value into range and fills the caption, without an event.
    SetValueWithoutNotify(m_value);
}

void Dropdown::OnDisable() {
    Close();
    Control::OnDisable();
}

void Dropdown::AddOptionButton(int index) {
    // The copy shares the item's parent, so the same layout group places it.
    const Ref<Button> button = Instantiate(item, {.parent = item->GetTransform().Parent()});
    button->Owner().SetName(fmt::format("Option {}", index));
    // The copy is still inactive here, so the search has to include inactive objects.
    button->GetComponentInChildren<Text>(Inactive::Include)->SetText(m_options[index]);
    if (const Ref<Transform> checkmark = button->FindChild("Checkmark")) checkmark->SetActive(index == m_value);
    button->onClick.Add(this, [this, index] {
        // Closing first lets listeners of onValueChanged find the dropdown closed.
        Close();
        SetValue(index);
    });
    button->SetActive(true);
    m_optionButtons.emplace_back(button->Owner());
}

/// An unseen button over the whole canvas, just behind the list.
void Dropdown::AddBlocker() {
    const Ref<RectTransform> rect =
        RectTransform::Create("Dropdown blocker", GetRectTransform().GetCanvas()->RootCanvas().GetTransform());
    rect->Stretch();
    rect->AddComponent<LayoutElement>()->ignoreLayout = true;
    // One below the list, so taps on options reach their buttons and taps elsewhere land on the
    // blocker.
    Raise(*rect, kOpenListOrder - 1);
    rect->AddComponent<Button>()->onClick.Add(this, &Dropdown::Close);
    m_blocker = rect->Owner();
}

}  // namespace Engine
