#pragma once

#include "app_shell/parents/for_parents_multimenu.h"
#include "engine/ui/linear_layout.h"

/// The small menu whose buttons slide out of its close button and lead into the parents' area.
class ForParentsMenuCanvasController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ForParentsMenuCanvasController>& type);

    /// Whether such a menu is showing.
    static bool IsOpened();

    void Open();
    void Close();
    void CloseAfterTimeAsync(float time);

    void OpenAboutMenu() { OpenBehindGate(ForParentsMultimenu::SubmenuType::about); }
    void OpenSettingsMenu() { OpenBehindGate(ForParentsMultimenu::SubmenuType::settings); }
    void OpenNewsMenu() { OpenArea(ForParentsMultimenu::SubmenuType::news); }
    void OpenRateUsPopup();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;  ///< not on this component's own object, which stays active
    Engine::Ref<Engine::Button> closeMenuButton;
    Engine::Ref<Engine::VerticalLayout> verticalGroup;  ///< gives its children their places, once
    float speed = 1000;                                 ///< canvas units a second
    float textTweenDelay = 0.8f;                        ///< seconds
    Engine::Event<> onMenuOpened, onMenuClosed;

private:
    struct Entry {
        Engine::Ref<Engine::RectTransform> rect;
        Engine::Vec2 target;
        Engine::Ref<Engine::Text> text;  ///< may be empty
    };

    void Start() override;
    void Update() override;
    void PutAway();
    void OpenBehindGate(ForParentsMultimenu::SubmenuType page);
    void OpenArea(ForParentsMultimenu::SubmenuType page);

    std::vector<Entry> m_entries;
};
