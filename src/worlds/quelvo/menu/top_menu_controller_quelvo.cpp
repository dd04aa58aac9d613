/*
 * Swaps two canvas groups with one sequence: the old group fades out and is deactivated, and then
 * the new one fades in. Either operation may come while the other's sequence still runs, since the
 * new one replaces it and starts from the state it finds.
 */
#include "engine/scene/behaviour.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

using namespace Engine;

namespace QUELVO {

/// Cross-fades the top bar of the channel row and that of an opened channel.
class TopMenuControllerQuelvo : public Behaviour {
public:
    static void Describe(Type<TopMenuControllerQuelvo>& type) {
        using Self = TopMenuControllerQuelvo;
        type.Field("mainMenuGroup", &Self::mainMenuGroup).Required();
        type.Field("openChannelsMenuGroup", &Self::openChannelsMenuGroup).Required();
        type.Operation("ShowMainMenuGroup", &Self::ShowMainMenuGroup);
        type.Operation("ShowOpenChannelsMenu", &Self::ShowOpenChannelsMenu);
    }

    void ShowMainMenuGroup() { CrossFade(openChannelsMenuGroup, mainMenuGroup); }
    void ShowOpenChannelsMenu() { CrossFade(mainMenuGroup, openChannelsMenuGroup); }

    Ref<CanvasGroup> mainMenuGroup, openChannelsMenuGroup;

private:
    static constexpr float kFadeSeconds = 0.5f;

    void CrossFade(Ref<CanvasGroup> from, Ref<CanvasGroup> to) {
        // Left running, the earlier sequence would go on to deactivate the very group that this
        // one shows.
        Tweens::Kill(this);
        const Sequence fade = Tweens::NewSequence(this);
        // Neither bar takes input during the change; only the incoming one gets it back, at the
        // end.
        from->interactable = to->interactable = false;
        // When the outgoing group is hidden already, the fade-in starts without the half second's
        // wait.
        if (from->ActiveSelf()) {
            fade.Append(Tweens::Fade(from, 0, kFadeSeconds).Easing(Ease::InOutSine));
            fade.Call(from, [from] { from->SetActive(false); });
        }
        // A group caught halfway through a fade goes on from its present alpha; only a hidden one
        // starts from 0.
        if (!to->ActiveSelf()) to->alpha = 0;
        to->SetActive(true);
        fade.Append(Tweens::Fade(to, 1, kFadeSeconds).Easing(Ease::InOutSine));
        fade.Call(to, [to] { to->interactable = true; });
    }
};
ENGINE_REGISTER(TopMenuControllerQuelvo);

}  // namespace QUELVO
