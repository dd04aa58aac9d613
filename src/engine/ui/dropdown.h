#pragma once

#include "engine/ui/button.h"

namespace Engine {

class Text;

/// One choice among texts. A tap opens `list` over everything else; a tap on an option, or anywhere else, closes it.
class Dropdown : public Control, public IClickListener {
public:
    static void Describe(Type<Dropdown>& type);

    const std::vector<std::string>& Options() const { return m_options; }
    /// Keeps the value if it can, and raises no event.
    void SetOptions(std::vector<std::string> options);

    /// The chosen option's index.
    int GetValue() const { return m_value; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    bool IsOpen() const { return static_cast<bool>(m_blocker); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent&) override;

    Ref<Text> caption;
    /// Inactive until it opens.
    Ref<RectTransform> list;
    /// An inactive button with a text, in a layout group inside `list`. Each option gets a copy, named "Option 0" and
    /// so on. A child of it named "Checkmark" shows on the chosen option alone.
    Ref<Button> item;
    /// Raised for every change, also one made by code.
    Event<int> onValueChanged;

private:
    void Wake() override;
    void OnDisable() override;

    void AddOptionButton(int index);
    void AddBlocker();

    std::vector<std::string> m_options;
    int m_value = 0;
    std::vector<Ref<SceneObject>> m_optionButtons;
    Ref<SceneObject> m_blocker;
};

}  // namespace Engine
