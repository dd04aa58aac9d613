/*
 * Runs the change between the two tabs as a chain of tweens and callbacks. Select cross-fades the
 * two sides and slides the old list out; InitScroller then swaps the menus and prepares the new
 * list, MoveInScroller slides it in, and OnListOnScreen gives control back. The tab buttons are
 * locked and m_tweening is true while the chain runs, and each step relies on the one before it
 * being over. SideOf gathers one tab's objects, so that the same methods serve both tabs.
 */
#include "worlds/ambrel/menu/ambrel_canvas_selector.h"

#include "app_shell/widgets/ui_scroll_looper.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "framework/sound/sound_manager.h"
#include "worlds/ambrel/menu/sprite_gradient.h"

using namespace Engine;

namespace VBAMBREL {
namespace {

constexpr float kFadeSeconds = 4;
constexpr float kFirstDelay = 1;  // seconds before the first list comes in
constexpr float kExitSeconds = 2.5f, kEnterSeconds = 2;
constexpr float kLettersSlideIn = 5000, kNumbersSlideIn = 3200;  // canvas units
constexpr int kLettersShownFirst = 10, kNumbersShownFirst = 5;
constexpr float kSpinWhileChanging = 150;  // degrees a second
constexpr float kVoiceDelay = 0.2f;        // seconds

using Menu = AmbrelCanvasSelector::SelectedAmbrelMenu;

Ref<RectTransform> ContentOf(const Ref<UIScrollLooper>& scroller) { return scroller ? scroller->Content() : nullptr; }

}  // namespace

void AmbrelCanvasSelector::Describe(Type<AmbrelCanvasSelector>& type) {
    using Self = AmbrelCanvasSelector;
    // The buttons and menu groups are used below without a null check, so they have to be set.
    // Backgrounds and gradients may be left out: they are tested before each use.
    type.Field("lettersButton", &Self::lettersButton).Required();
    type.Field("numbersButton", &Self::numbersButton).Required();
    type.Field("lettersMenuParent", &Self::lettersMenuParent).Required();
    type.Field("numbersMenuParent", &Self::numbersMenuParent).Required();
    type.Field("lettersScroller", &Self::lettersScroller).Required();
    type.Field("numbersScroller", &Self::numbersScroller).Required();
    type.Field("lettersBackgroundParent", &Self::lettersBackgroundParent);
    type.Field("numbersBackgroundParent", &Self::numbersBackgroundParent);
    type.Field("letterRenderers", &Self::letterRenderers);
    type.Field("numberRenderers", &Self::numberRenderers);
    type.Field("lettersGradient", &Self::lettersGradient);
    type.Field("numbersGradient", &Self::numbersGradient);
    type.Field("wheels", &Self::wheels);
    type.Field("selectedTargetScale", &Self::selectedTargetScale);
    type.Field("wheelsSpeed", &Self::wheelsSpeed);
    type.Field("targetLettersExitAnchoredX", &Self::targetLettersExitAnchoredX);
    type.Field("targetNumbersExitAnchoredX", &Self::targetNumbersExitAnchoredX);
    type.Field("changeMenuSound", &Self::changeMenuSound);
    type.Field("secondaryChangeMenuSound", &Self::secondaryChangeMenuSound);
    type.Field("m_tweening", &Self::m_tweening);
    type.Field("m_selectedMenu", &Self::m_selectedMenu);
    type.Operation("SelectLetters", &Self::SelectLetters);
    type.Operation("SelectNumbers", &Self::SelectNumbers);
}
ENGINE_REGISTER(AmbrelCanvasSelector);

// Anything but Letters gives the numbers side, so callers must not pass None. The values fill Side
// in the order its members are declared. The pictures, late tiles and last tile are pointers to
// this component's own members: writing through them changes the component, and they must not
// outlive it.
AmbrelCanvasSelector::Side AmbrelCanvasSelector::SideOf(Menu menu) {
    if (menu == Menu::Letters) {
        return {lettersButton,   lettersMenuParent, lettersScroller, lettersBackgroundParent,    &letterRenderers,
                lettersGradient, &m_lettersLast,    &m_lastLetter,   targetLettersExitAnchoredX, kLettersSlideIn};
    }
    return {numbersButton,   numbersMenuParent, numbersScroller, numbersBackgroundParent,    &numberRenderers,
            numbersGradient, &m_numbersLast,    &m_lastNumber,   targetNumbersExitAnchoredX, kNumbersSlideIn};
}

void AmbrelCanvasSelector::Start() {
    m_tweening = true;
    // The numbers side starts transparent, so that its first selection fades in from 0.
    for (const Ref<VectorRenderer>& picture : numberRenderers) picture->color.a = 0;
    if (numbersGradient) numbersGradient->SetAlpha(0);
    // None lets the SelectLetters call below pass the same-tab test, take the first delay and skip
    // the slide out.
    m_selectedMenu = Menu::None;
    for (const Menu menu : {Menu::Letters, Menu::Numbers}) {
        Side side = SideOf(menu);
        const Ref<RectTransform> content = ContentOf(side.scroller);
        if (!content || content->ChildCount() == 0) continue;
        const std::vector<Ref<Transform>> children = content->Children();
        *side.last = children.back();
        const size_t first = menu == Menu::Letters ? kLettersShownFirst : kNumbersShownFirst;
        // With 26 letters, the tiles at index 10 to 25 become the late ones. A list no longer than
        // the limit has none, as min stops the range at its end.
        side.late->assign(children.begin() + static_cast<long>(std::min(first, children.size())), children.end());
    }
    SelectLetters();
    lettersButton->onClick.Add(this, &AmbrelCanvasSelector::SelectLetters);
    numbersButton->onClick.Add(this, &AmbrelCanvasSelector::SelectNumbers);
}

void AmbrelCanvasSelector::SelectLetters() { Select(Menu::Letters); }
void AmbrelCanvasSelector::SelectNumbers() { Select(Menu::Numbers); }
void AmbrelCanvasSelector::InitLettersScroller() { InitScroller(Menu::Letters); }
void AmbrelCanvasSelector::InitNumbersScroller() { InitScroller(Menu::Numbers); }
void AmbrelCanvasSelector::MoveInLettersScroller() { MoveInScroller(Menu::Letters); }
void AmbrelCanvasSelector::MoveInNumbersScroller() { MoveInScroller(Menu::Numbers); }
void AmbrelCanvasSelector::OnLettersAreOnScreen() { OnListOnScreen(Menu::Letters); }
void AmbrelCanvasSelector::OnNumbersAreOnScreen() { OnListOnScreen(Menu::Numbers); }

void AmbrelCanvasSelector::SetTabsInteractable(bool interactable) {
    lettersButton->interactable = interactable;
    numbersButton->interactable = interactable;
}

void AmbrelCanvasSelector::Select(Menu menu) {
    // Pressing the tab that is already open changes nothing and plays no sound.
    if (m_selectedMenu == menu) return;
    const Menu other = menu == Menu::Letters ? Menu::Numbers : Menu::Letters;
    Side in = SideOf(menu), out = SideOf(other);
    QY::SoundManager::PlaySound(changeMenuSound);
    QY::SoundManager::PlaySoundWithDelay(secondaryChangeMenuSound, kVoiceDelay);

    m_tweening = true;
    in.button->GetTransform().SetAsLastSibling();
    // A scale tween still running on the button would compete with the new one, so it is ended
    // first.
    Tweens::Kill(in.button->GetTransform());
    Tweens::Scale(in.button, selectedTargetScale, 0.25f).Easing(Ease::OutBack);
    Tweens::Kill(out.button->GetTransform());
    Tweens::Scale(out.button, 1.f, 0.25f);
    SetTabsInteractable(false);

    if (in.background) in.background->SetActive(true);
    for (const Ref<VectorRenderer>& picture : *in.pictures) Tweens::Fade(picture, 1, kFadeSeconds);
    if (in.gradient) in.gradient->TweenAlpha(1, kFadeSeconds);
    m_delay = m_selectedMenu == Menu::None ? kFirstDelay : 0;

    if (m_selectedMenu == other) {
        const auto& pictures = *out.pictures;
        for (size_t i = 0; i < pictures.size(); ++i) {
            // All the pictures fade for the same time, so the end of the first one's fade stands
            // for them all and switches the background off. That takes 4 seconds, while the slides
            // out and in take 2.5 + 2 = 4.5, so the fade is over before the tabs unlock. If the
            // slides became shorter than the fade, this callback could switch off a background
            // that had just been chosen again.
            const Tween fade = Tweens::Fade(pictures[i], 0, kFadeSeconds);
            if (i == 0 && out.background)
                fade.OnComplete(this, [background = out.background] {
                    if (background) background->SetActive(false);
                });
        }
        const Ref<RectTransform> content = ContentOf(out.scroller);
        if (content && content->ChildCount() > 0 && *out.last) {
            // What lies beyond the last tile is only the loop's copies: they need not be seen leaving.
            const float lastX = (*out.last)->LocalPosition().x;
            for (const Ref<Transform>& child : content->Children()) {
                if (child->LocalPosition().x > lastX) child->SetActive(false);
            }
        }
        if (out.gradient) out.gradient->TweenAlpha(0, kFadeSeconds);
        // The view's listeners are removed before the content is moved, so the slide out does not
        // call them.
        if (out.scroller && out.scroller->View()) out.scroller->View()->onValueChanged.Clear();
        if (content) {
            // The exit is an offset from wherever the list was scrolled to: letters at -500 end at
            // -500 - 13603 = -14103. The other menu is only set up once this slide is over,
            // because InitScroller deactivates the one leaving.
            Tweens::MoveAnchoredX(content, content->AnchoredPosition().x + out.exitX, kExitSeconds)
                .Easing(Ease::InQuad)
                .OnComplete(this, [this, menu] { InitScroller(menu); });
        } else {
            InitScroller(menu);
        }
    } else {
        InitScroller(menu);
    }
    // Set last, because the tests above need the tab that was open before.
    m_selectedMenu = menu;
}

void AmbrelCanvasSelector::InitScroller(Menu menu) {
    const Menu other = menu == Menu::Letters ? Menu::Numbers : Menu::Letters;
    Side in = SideOf(menu), out = SideOf(other);
    // The menu has to be active while its scroller is set up, but alpha 0 keeps it unseen until
    // MoveInScroller has put the list at its starting place.
    in.menu->alpha = 0;
    in.menu->SetActive(true);
    out.menu->SetActive(false);
    if (!in.scroller) return;
    in.scroller->EnableScroll(false);
    in.scroller->InitScroller({this, [this, menu] { MoveInScroller(menu); }});
}

void AmbrelCanvasSelector::MoveInScroller(Menu menu) {
    Side in = SideOf(menu);
    const Ref<RectTransform> content = ContentOf(in.scroller);
    // With no content there is nothing to slide, so the chain goes straight to its last step and
    // the tabs still unlock.
    if (!content) return OnListOnScreen(menu);
    // All tiles come back first, which undoes the hiding done in Select when this list last left.
    // Only then are the late ones hidden; the other order would show them during the slide.
    for (const Ref<Transform>& child : content->Children()) child->SetActive(true);
    for (const Ref<Transform>& child : *in.late) child->SetActive(false);
    // The resting place is read after the scroller has been initialised and before the offset is
    // added. Letters resting at 0 start at 5000 and glide back to 0.
    const float home = content->AnchoredPosition().x;
    content->SetAnchoredPosition({home + in.slideIn, content->AnchoredPosition().y});
    in.menu->alpha = 1;
    Tweens::MoveAnchoredX(content, home, kEnterSeconds)
        .Delay(m_delay)
        .Easing(Ease::OutQuad)
        .OnComplete(this, [this, menu] { OnListOnScreen(menu); });
}

// The end of the chain: the late tiles appear, and scrolling and the tabs are released together. A
// path that never reaches this point would leave both tabs locked.
void AmbrelCanvasSelector::OnListOnScreen(Menu menu) {
    Side in = SideOf(menu);
    for (const Ref<Transform>& child : *in.late) child->SetActive(true);
    if (in.scroller) in.scroller->EnableScroll(true);
    SetTabsInteractable(true);
    m_tweening = false;
}

void AmbrelCanvasSelector::Update() {
    if (m_tweening) {
        // Scaled by frame time, so the speed does not depend on the frame rate: a frame of 0.02
        // seconds adds 3 degrees.
        m_wheelEulers.z += kSpinWhileChanging * Time::Delta();
    } else {
        // The wheels roll with the lists: a degree for each unit scrolled.
        for (const Ref<UIScrollLooper>& scroller : {lettersScroller, numbersScroller}) {
            // Both scrollers add their share. At speed 1, a velocity of -300 over 0.02 seconds
            // adds 6 degrees, so a negative velocity turns the wheels the same way as the spin
            // during a change.
            if (scroller && scroller->View())
                m_wheelEulers.z -= wheelsSpeed * scroller->View()->velocity.x * Time::Delta();
        }
    }
    for (const Ref<Transform>& wheel : wheels) wheel->SetLocalEulerAngles({0, 0, m_wheelEulers.z});
}

}  // namespace VBAMBREL
