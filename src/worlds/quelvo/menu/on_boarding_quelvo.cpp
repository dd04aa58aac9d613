/*
 * Fades in an overlay whose items pop up one after another, and notes in the device's stored
 * settings that it has been shown. Display is the guarded way in: it plays once, and after that
 * removes the object instead. ForceDisplay plays without reading or writing the setting. Close
 * destroys the owner, so a closed overlay cannot be displayed again from the same object.
 */
#include "engine/storage/stored_settings.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

using namespace Engine;

/// An overlay that explains the video menu, the first time that it opens on this device.
class OnBoardingQuelvo : public Behaviour {
public:
    static void Describe(Type<OnBoardingQuelvo>& type) {
        using Self = OnBoardingQuelvo;
        type.Field("CanvasGroup", &Self::CanvasGroup);
        type.Field("CloseButton", &Self::CloseButton).Required();
        type.Field("scaleTweenersInOrder", &Self::scaleTweenersInOrder);
        type.Operation("Display", &Self::Display);
        type.Operation("ForceDisplay", &Self::PlayOnBoarding);
        type.Operation("ResetShown", [](Self&) { StoredSettings::SetInt(kDisplayOnBoardingQuelvo, 0); });
        type.Operation("Close", &Self::Close);
    }

    void Display() {
        if (StoredSettings::GetInt(kDisplayOnBoardingQuelvo) != 0) return Close();
        PlayOnBoarding();
        StoredSettings::SetInt(kDisplayOnBoardingQuelvo, 1);
    }

    void PlayOnBoarding() {
        if (!CanvasGroup) return Close();
        // Transparent before it is activated, so that it does not flash up at full strength ahead
        // of the fade.
        CanvasGroup->alpha = 0;
        SetActive(true);
        CanvasGroup->SetActive(true);
        Tweens::Fade(CanvasGroup, 1, kAppearSeconds).Easing(Ease::OutSine);
        float delay = kFirstItemSeconds;
        for (const Ref<Transform>& item : scaleTweenersInOrder) {
            // The items start after the overlay's own fade, which ends at 0.5 s: the first at 1 s,
            // the second at 1.4 s, the third at 1.8 s.
            Tweens::Scale(item, 1.f, kAppearSeconds).From(0.f).Easing(Ease::OutBack).Delay(delay);
            delay += kStaggerSeconds;
        }
    }

    void Close() { Destroy(Owner()); }

    Ref<Engine::CanvasGroup> CanvasGroup;
    Ref<Button> CloseButton;
    std::vector<Ref<Transform>> scaleTweenersInOrder;

private:
    static constexpr char kDisplayOnBoardingQuelvo[] = "onboarding_quelvo_shown";
    static constexpr float kAppearSeconds = 0.5f, kFirstItemSeconds = 1, kStaggerSeconds = 0.4f;

    void Wake() override { CloseButton->onClick.Add(this, &OnBoardingQuelvo::Close); }
};
ENGINE_REGISTER(OnBoardingQuelvo);
