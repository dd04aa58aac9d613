#pragma once

#include "app_shell/parents/for_parents_base.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"

/// The parents' area: news for everybody, and about and settings behind a gate that is asked once in a visit.
class ForParentsMultimenu : public ForParentsBase {
public:
    enum class SubmenuType { news, about, settings };

    /// A page and its tab.
    struct Submenu {
        static void Describe(Engine::Type<Submenu>& type);
        void SetOpen(bool open, Engine::Color selectedColor) const;

        Engine::Ref<Engine::RectTransform> menu;
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Text> titleText;
        Engine::Ref<Engine::Image> titleSelectedImage;
    };

    static void Describe(Engine::Type<ForParentsMultimenu>& type);

    using CanvasTools::Open;
    /// Whoever names a gated page without `useCalculator` has asked the gate already.
    void Open(SubmenuType menuToOpen, bool useCalculator, QY::CanvasTween tween);

    Submenu newsMenu, aboutMenu, settingsMenu;
    Engine::Color selectedMenuColor;
    bool openRateUsWhenAboutMenuOpened = false;
    int numOfTimesToOpenToShowRateUsPopup = 2;

private:
    void OnStart() override;
    void OnOpening(bool useCalculator) override;
    void OnPanelOpened() override;
    void OnPanelClosed() override { m_checkedCalculator = false; }

    void OnTabClicked(SubmenuType page);
    void ShowPage(SubmenuType page);
    void CountAboutOpening();

    SubmenuType m_menuToOpen = SubmenuType::about;
    bool m_pageWasNamed = false;
    bool m_checkedCalculator = false;
};
