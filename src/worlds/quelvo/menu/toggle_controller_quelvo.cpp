/*
 * Keeps an on/off state and shows it by a tinted background, a handle that slides between two
 * ends, and a pair of texts. Start sets the looks from `isOn` at once and raises no event. Switch
 * flips the state, swaps texts and icon immediately, and lets colour, position and opacity follow
 * by tweens. The tween on `onText` doubles as the lock against a second switch, so its duration
 * must not fall below that of the others.
 */
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

using namespace Engine;

/// An on/off switch with a sliding handle.
class ToggleControllerQuelvo : public Behaviour {
public:
    static void Describe(Type<ToggleControllerQuelvo>& type) {
        using Self = ToggleControllerQuelvo;
        type.Field("isOn", &Self::isOn);
        type.Field("onColorBackground", &Self::onColorBackground);
        type.Field("offColorBackground", &Self::offColorBackground);
        type.Field("handleOffset", &Self::handleOffset);
        type.Field("toggleBgImage", &Self::toggleBgImage).Required();
        type.Field("toggle", &Self::toggle).Required();
        type.Field("onText", &Self::onText).Required();
        type.Field("offText", &Self::offText).Required();
        type.Field("handle", &Self::handle).Required();
        type.Field("handleIcon", &Self::handleIcon).Required();
        type.Field("handleOnIcon", &Self::handleOnIcon);
        type.Field("handleOffIcon", &Self::handleOffIcon);
        type.Field("m_onSwitchingEvent", &Self::m_onSwitchingEvent);
        type.Operation("Switch", &Self::Switch);
    }

    /// Ignored while it still moves.
    void Switch() {
        if (Tweens::IsTweening(onText)) return;
        isOn = !isOn;
        ShowTextAndIcon();
        Tweens::Tint(toggleBgImage, BackgroundColor(), isOn ? kTintOnSeconds : kTintOffSeconds);
        Tweens::MoveLocalX(handle, HandleX(), isOn ? kSlideOnSeconds : kSlideOffSeconds);
        Tweens::Fade(onText, isOn ? 1 : 0, kTextSeconds);
        Tweens::Fade(offText, isOn ? 0 : 1, kTextSeconds);
        // The tweens have only begun here, but `isOn` already holds the new value, so listeners
        // can read it.
        m_onSwitchingEvent.Invoke(true);
    }

    bool isOn = true;
    Color onColorBackground, offColorBackground;
    float handleOffset = 0;  ///< from the switch's end to the handle's middle
    Ref<Image> toggleBgImage, handleIcon;
    Ref<RectTransform> toggle, handle;
    Ref<CanvasGroup> onText, offText;
    AssetRef<Sprite> handleOnIcon, handleOffIcon;
    Event<bool> m_onSwitchingEvent;  ///< always given true: read `isOn`

private:
    static constexpr float kTintOnSeconds = 0.5f, kTintOffSeconds = 1;
    static constexpr float kSlideOnSeconds = 0.7f, kSlideOffSeconds = 0.5f;
    static constexpr float kTextSeconds = 1;  ///< no part of the change takes longer

    void Start() override {
        toggleBgImage->color = BackgroundColor();
        // Also sets y and z to 0. Switch moves only x afterwards, so the handle stays on this
        // line.
        handle->SetLocalPosition({HandleX(), 0, 0});
        ShowTextAndIcon();
    }

    void ShowTextAndIcon() {
        onText->SetActive(isOn);
        offText->SetActive(!isOn);
        handleIcon->sprite = isOn ? handleOnIcon : handleOffIcon;
    }

    Color BackgroundColor() const { return isOn ? onColorBackground : offColorBackground; }
    // Half the switch's width less the offset, to the right when on and to the left when off. A
    // width of 100 and an offset of 20 give 30 and -30.
    float HandleX() const { return (toggle->Width() / 2 - handleOffset) * (isOn ? 1 : -1); }
};
ENGINE_REGISTER(ToggleControllerQuelvo);
