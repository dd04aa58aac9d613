#include "app_shell/parents/for_parents_multimenu.h"
#include "app_shell/ui/ui_manager.h"

using namespace Engine;

/// Makes the button of its object open the parents' area on the news, behind the gate.
class OpenForParentsMenuOnClick : public Behaviour {
    void Start() override { GetComponent<Button>()->onClick.Add(this, &OpenForParentsMenuOnClick::OnButtonClicked); }

    void OnButtonClicked() {
        QY::UIManager::ForParentsTools()->Open(ForParentsMultimenu::SubmenuType::news, true,
                                               QY::CanvasTween::fromBottom);
    }
};
ENGINE_REGISTER(OpenForParentsMenuOnClick);
