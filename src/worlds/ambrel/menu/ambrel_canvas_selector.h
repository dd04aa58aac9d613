/*
 * Holds the scene references and settings of both tabs in pairs, one for letters and one for
 * numbers, along with the state of the change under way. Side bundles one half of each pair, and
 * the private methods take the tab as an argument and work on its bundle. The public methods named
 * after letters or numbers are fixed entries into those same steps. The steps follow one another
 * through callbacks, so calling a later one by itself skips the preparation it depends on.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/render/vector_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

class SpriteGradient;
class UIScrollLooper;

namespace VBAMBREL {

/// The selection screen's two tabs, letters and numbers. Changing tab slides one list out and the other in while
/// the wheels of the screen's vehicle spin; the wheels then turn with the scrolling.
class AmbrelCanvasSelector : public Engine::Behaviour {
public:
    // None holds only until the first selection, and marks that no list has to leave.
    enum class SelectedAmbrelMenu { None, Letters, Numbers };

    static void Describe(Engine::Type<AmbrelCanvasSelector>& type);

    void SelectLetters();
    void SelectNumbers();
    void InitLettersScroller();
    void MoveInLettersScroller();
    void OnLettersAreOnScreen();
    void InitNumbersScroller();
    void MoveInNumbersScroller();
    void OnNumbersAreOnScreen();

    Engine::Ref<Engine::Button> lettersButton, numbersButton;
    Engine::Ref<Engine::CanvasGroup> lettersMenuParent, numbersMenuParent;
    Engine::Ref<UIScrollLooper> lettersScroller, numbersScroller;
    Engine::Ref<Engine::SceneObject> lettersBackgroundParent, numbersBackgroundParent;
    std::vector<Engine::Ref<Engine::VectorRenderer>> letterRenderers, numberRenderers;
    Engine::Ref<SpriteGradient> lettersGradient, numbersGradient;
    std::vector<Engine::Ref<Engine::Transform>> wheels;
    // The chosen tab's button grows to this scale, while the other goes back to 1.
    float selectedTargetScale = 1.25f;
    float wheelsSpeed = 1;
    float targetLettersExitAnchoredX = -13603;  ///< canvas units
    float targetNumbersExitAnchoredX = -7603;   ///< canvas units
    std::string changeMenuSound = "SFX/ambrel_sfx_select_color_one_shot.ogg";
    std::string secondaryChangeMenuSound = "VOX/Ostrel_Voice_Singing_01.wav";

    SelectedAmbrelMenu Selected() const { return m_selectedMenu; }

private:
    /// One tab's side of the screen.
    struct Side {
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::CanvasGroup> menu;
        Engine::Ref<UIScrollLooper> scroller;
        Engine::Ref<Engine::SceneObject> background;
        // Points into the component, as late and last do, so a Side is meant for use within a call
        // and not for keeping.
        const std::vector<Engine::Ref<Engine::VectorRenderer>>* pictures;
        Engine::Ref<SpriteGradient> gradient;
        std::vector<Engine::Ref<Engine::Transform>>* late;  ///< shown only once the list is in
        Engine::Ref<Engine::Transform>* last;
        // Added to the list's current position, so a negative value sends it left.
        float exitX;
        // How far to the right of its resting place the list starts.
        float slideIn;
    };

    void Start() override;
    void Update() override;
    Side SideOf(SelectedAmbrelMenu menu);
    void Select(SelectedAmbrelMenu menu);
    void InitScroller(SelectedAmbrelMenu menu);
    void MoveInScroller(SelectedAmbrelMenu menu);
    void OnListOnScreen(SelectedAmbrelMenu menu);
    void SetTabsInteractable(bool interactable);

    SelectedAmbrelMenu m_selectedMenu = SelectedAmbrelMenu::None;
    // The tiles past the first few of each list, hidden during its slide in.
    std::vector<Engine::Ref<Engine::Transform>> m_lettersLast, m_numbersLast;
    Engine::Ref<Engine::Transform> m_lastLetter, m_lastNumber;
    Engine::Vec3 m_wheelEulers{0};
    // Set by Select and read later by MoveInScroller, so it has to keep its value between the two.
    float m_delay = 0;
    // Chooses in Update between the steady spin and turning with the scrolling.
    bool m_tweening = false;
};

}  // namespace VBAMBREL
