/*
 * Changes the paper behind the painting when its button is clicked, and passes the paper's colour
 * on for the eraser, so that erased parts match the new background. Start hooks the click to
 * Select, which can also be run as an operation.
 */
#include "worlds/common/painting/scrivel_background_selector.h"

#include "worlds/common/painting/scrivel_controller.h"

using namespace Engine;

namespace VBSCRIVEL {

void ScrivelBackgroundSelector::Describe(Type<ScrivelBackgroundSelector>& type) {
    using Self = ScrivelBackgroundSelector;
    type.Field("backgroundRend", &Self::backgroundRend);
    type.Field("svgBackgroundAsset", &Self::svgBackgroundAsset);
    type.Field("backgroundColor", &Self::backgroundColor);
    type.Field("outliner", &Self::outliner);
    type.Field("goToDesactivate", &Self::goToDesactivate);
    type.Field("goToActivate", &Self::goToActivate);
    type.Field("onClickSound", &Self::onClickSound);
    type.Field("pitch", &Self::pitch);
    type.Operation("Select", &Self::Select);
}
ENGINE_REGISTER(ScrivelBackgroundSelector);

void ScrivelBackgroundSelector::Start() {
    GetComponent<Button>()->onClick.Add(this, &ScrivelBackgroundSelector::Select);
}

void ScrivelBackgroundSelector::Select() {
    if (backgroundRend) backgroundRend->sprite = svgBackgroundAsset;
    for (const Ref<SceneObject>& object : goToDesactivate) object->SetActive(false);
    for (const Ref<SceneObject>& object : goToActivate) object->SetActive(true);
    // The paper and the object lists change even where no canvas exists.
    if (const auto canvas = ScrivelController::Instance()) canvas->ChangeEraserLineColors(backgroundColor);
    // Runs after both loops, so the outliner ends up active even if goToDesactivate lists it.
    if (outliner) outliner->SetActive(true);
    onClickSound.Play()->SetPitch(pitch);
}

}  // namespace VBSCRIVEL
