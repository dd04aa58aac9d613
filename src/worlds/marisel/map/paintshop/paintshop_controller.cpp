/*
 * Builds the paint shop's two scrolling lists, one button for each costume and detail in the
 * wardrobe data, and dresses the submarine as soon as a button is tapped. Begin waits for the
 * wardrobe and the player, takes over what is being worn, builds the lists and scrolls to the
 * element of interest. A tap goes from the element to the controller's Select, then to the
 * player's wardrobe, and ends by marking all buttons again. The controller's current costume and
 * detail are the shared state: they decide the marks and whether going back keeps the choice or
 * restores the saved one.
 */
#include "worlds/marisel/map/paintshop/paintshop_controller.h"

#include "app_shell/widgets/ui_scroll_looper.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/logger.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/sound/sound_manager.h"
#include "worlds/marisel/map/analytics/ga_manager_marisel.h"
#include "worlds/marisel/map/player/player_animation_marisel.h"
#include "worlds/marisel/map/player/player_controller_marisel.h"
#include "worlds/marisel/map/player/player_customization_marisel.h"
#include "worlds/marisel/map/player/player_movement_marisel.h"
#include "worlds/marisel/map/world/game_manager_marisel.h"
#include "worlds/marisel/map/world/scene_info_submarine.h"

using namespace Engine;

namespace WX {
namespace {

using Manager::PlayerControllerMarisel;
using Manager::PlayerCustomizationData;

constexpr float kDefaultTint = 0.3f;  // of white, for the default element when it is chosen
constexpr float kCostumeScrollSeconds = 1, kCostumeScrollPerUnit = 0.003f;
constexpr float kDetailScrollSeconds = 1, kDetailScrollPerUnit = 0.1f;
constexpr float kPauseBetweenScrolls = 0.5f;
constexpr float kManagersRetrySeconds = 0.5f;

// Searches from the start after each removal, so a word formed by the joined remains goes too:
// "stistickercker" without "sticker" ends up empty. The word must not be empty, as an empty one
// would be found forever.
void Erase(std::string& text, std::string_view word) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word)) text.erase(at, word.size());
}

/// The last bought and new element, else the last of that name; -1 for none.
int ScrollIndex(const std::vector<PlayerCustomizationElement>& elements, const std::string& selectedName) {
    // The signed count matters: an empty list starts at -1 and skips both loops. A new purchase
    // wins over the worn element, so with new ones at 1 and 4 the answer is 4, whatever is
    // selected.
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i) {
        if (elements[i].bought && elements[i].justBought) return i;
    }
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i) {
        if (!selectedName.empty() && elements[i].name == selectedName) return i;
    }
    return -1;
}

}  // namespace

void PaintshopUICustomizationElement::Describe(Type<PaintshopUICustomizationElement>& type) {
    type.Field("buttonImage", &PaintshopUICustomizationElement::buttonImage);
    type.Field("imageRenderer", &PaintshopUICustomizationElement::imageRenderer);
    type.Field("star", &PaintshopUICustomizationElement::star);
}
ENGINE_REGISTER(PaintshopUICustomizationElement);

// Fills only the references that are still empty, so calling it again is harmless. It relies on
// the order of the children: the picture first, the star second.
void PaintshopUICustomizationElement::FindImages() {
    if (!buttonImage) buttonImage = GetComponent<Image>();
    const Transform& own = GetTransform();
    if (!imageRenderer && own.ChildCount() > 0) imageRenderer = own.Child(0)->Owner().GetComponent<Image>();
    if (!star && own.ChildCount() > 1) star = own.Child(1)->Owner().GetComponent<Image>();
}

void PaintshopUICustomizationElement::InitializeUI(Ref<PaintshopController> owner, Ref<UIScrollLooper> looper,
                                                   int newIndex) {
    if (const auto button = GetComponent<Button>())
        button->onClick.Add(this, &PaintshopUICustomizationElement::OnButtonClicked);
    FindImages();
    index = newIndex;
    scrollLooper = looper;
    controller = owner;
    if (!imageRenderer) {
        QY::Trace("Debug", "IMAGE RENDERER NULL. TRYING TO FORCE ASSIGN");
        FindImages();
    }
    if (imageRenderer) {
        // Size and picture come from customization, which BuildList must therefore have filled
        // before this call.
        imageRenderer->GetTransform().SetLocalScale(customization.uiImageSize);
        customization.AssignUIImage(imageRenderer);
    }
    UpdateUIElement();
}

// Returns the button to its plain look: white, with no star. It also removes the tint of a chosen
// default element, so UpdateSelectedUI has to run after it.
void PaintshopUICustomizationElement::UpdateUIElement() {
    FindImages();
    if (buttonImage) buttonImage->color = Colors::kWhite;
    if (imageRenderer) imageRenderer->color = Colors::kWhite;
    if (star) {
        // The star's tween is ended before the star is switched off, so it does not go on working
        // on a hidden object.
        Tweens::Kill(star);
        star->Owner().SetActive(false);
    }
}

void PaintshopUICustomizationElement::OnButtonClicked() {
    if (!controller) return;
    QY::Trace("Debug", "Clicked element: {}", customization.name);
    // Recorded first, because the marking at the end of this method compares names with the
    // controller's current elements.
    controller->Select(customization);
    // A costume named "costume_red_hat" becomes "disguise_redhat", and the two events then carry
    // "disguise_redhat_all" and "disguise_redhat_bought".
    const std::string code =
        (customization.isCostume ? "disguise_" : "sticker_") + PaintshopController::ElementCode(customization.name);
    GAManagerMarisel::LogPaintshopEvent("click", code + "_all");
    GAManagerMarisel::LogPaintshopEvent("click", code + "_bought");
    if (controller->productBoughtParticles) controller->productBoughtParticles->Play();
    if (const auto wardrobe = PlayerControllerMarisel::Customization()) {
        customization.isCostume ? wardrobe->ChangeCostume(customization, false)
                                : wardrobe->ChangeDetail(customization, false);
    }
    if (!customization.soundName.empty()) QY::SoundManager::PlaySound(customization.soundName, false, true);
    if (const auto animation = PlayerControllerMarisel::Animation()) animation->PlayHexleyHappyFaceAnimation();
    UpdateUIElement();
    controller->AllowChangeCostumeDependingOnSelectedElements();
    controller->UpdateSelectedUI();
    QY::Trace("Debug", "Clicked element finished.");
}

void PaintshopController::Describe(Type<PaintshopController>& type) {
    using Self = PaintshopController;
    type.Field("confirmButton", &Self::confirmButton);
    type.Field("goBackButton", &Self::goBackButton);
    type.Field("productBoughtParticles", &Self::productBoughtParticles);
    type.Field("productSelectedParticles", &Self::productSelectedParticles);
    type.Field("selectedSprite", &Self::selectedSprite);
    type.Field("notSelectedSprite", &Self::notSelectedSprite);
    type.Field("confirmSound", &Self::confirmSound);
    type.Field("costumesUIScrollLooper", &Self::costumesUIScrollLooper).Required();
    type.Field("detailsUIScrollLooper", &Self::detailsUIScrollLooper).Required();
    type.Field("costumesUIPrefab", &Self::costumesUIPrefab).Required();
    type.Field("detailsUIPrefab", &Self::detailsUIPrefab).Required();
    type.Operation("OnConfirmButtonClicked", &Self::OnConfirmButtonClicked);
    type.Operation("OnGoBackButtonClicked", &Self::OnGoBackButtonClicked);
}
ENGINE_REGISTER(PaintshopController);

// Reduces an element's name to the bare word used in analytics: "sticker_blue_star" gives
// "bluestar". All underscores go, so those in the finished event are the ones added by the caller,
// and names that differ only in underscores share a code.
std::string PaintshopController::ElementCode(const std::string& name) {
    std::string code = name;
    for (const std::string_view word : {"sticker", "costume", "disguise", "_"}) Erase(code, word);
    return code;
}

void PaintshopController::Start() {
    if (confirmButton) confirmButton->onClick.Add(this, &PaintshopController::OnConfirmButtonClicked);
    if (goBackButton) goBackButton->onClick.Add(this, &PaintshopController::OnGoBackButtonClicked);
    StartRoutine(Begin());
}

Routine PaintshopController::Begin() {
    // A world opened without its wardrobe has nothing to show: the two buttons only lead back.
    co_await Until([] {
        // A missing manager counts as finished; otherwise a scene without one would wait here
        // forever.
        const auto manager = Manager::GameManagerMarisel::Instance();
        return PlayerCustomizationData::HasInstance() || !manager || manager->HasFinishedLoadingWardrobe();
    });
    co_await Until([] { return static_cast<bool>(PlayerControllerMarisel::Instance()); });
    while (!TakeCurrentElements()) co_await Seconds(kManagersRetrySeconds);
    // Without wardrobe data both lists stay empty, but the rest of the routine still runs.
    const auto data = PlayerCustomizationData::Instance();
    if (data) {
        BuildList(data->customizationCostumes, costumesUIScrollLooper, costumesUIPrefab);
        BuildList(data->customizationDetails, detailsUIScrollLooper, detailsUIPrefab);
    }
    // The two prefabs serve as templates, so they can go only after both lists have been cloned
    // from them.
    Destroy(&costumesUIPrefab->Owner());
    Destroy(&detailsUIPrefab->Owner());
    co_await NextFrame{};
    AllowChangeCostumeDependingOnSelectedElements();
    UpdateSelectedUI();
    co_await Until([] { return static_cast<bool>(PlayerControllerMarisel::Transform()); });
    // The submarine is turned to a fixed angle and stops listening to touches and drags, which
    // here belong to the lists and buttons.
    if (const auto movement = PlayerControllerMarisel::Movement()) {
        movement->LookAtAngle(0, false);
        movement->SetAllowTouchMovement(false);
        movement->SetAllowDragMode(false);
    }
    if (const auto animation = PlayerControllerMarisel::Animation()) animation->HideEnteredActiveAnimationZone(false);
    // The scrolling starts after the fade, or part of it would pass behind the dark screen.
    co_await Until([] {
        const auto scenes = QY::ScenesManager::Instance();
        return !scenes || !scenes->IsFading();
    });
    if (data) {
        // The index is a position in the wardrobe's list, and it fits the scroller because
        // BuildList makes the buttons in the same order.
        const int costume = ScrollIndex(data->customizationCostumes, currentCostume.name);
        if (costume >= 0) {
            costumesUIScrollLooper->SmoothScrollToElement(costume, kCostumeScrollSeconds, true, kCostumeScrollPerUnit);
            // Counted from the start of the costume scroll, which is not awaited. With no costume
            // to show, the detail list scrolls without a pause.
            co_await Seconds(kPauseBetweenScrolls);
        }
        const int detail = ScrollIndex(data->customizationDetails, currentDetail.name);
        if (detail >= 0)
            detailsUIScrollLooper->SmoothScrollToElement(detail, kDetailScrollSeconds, false, kDetailScrollPerUnit);
    }
    // Set again because several waits lie between this and the first time, and a change made
    // during them would otherwise stand.
    if (const auto movement = PlayerControllerMarisel::Movement()) movement->SetAllowTouchMovement(false);
}

// Takes both worn elements or neither; on false, Begin tries again after half a second. The
// wardrobe condition is tested again here, together with the player's customization, which Begin
// has not waited for.
bool PaintshopController::TakeCurrentElements() {
    const auto manager = Manager::GameManagerMarisel::Instance();
    const bool wardrobeSettled =
        PlayerCustomizationData::HasInstance() || !manager || manager->HasFinishedLoadingWardrobe();
    const auto wardrobe = PlayerControllerMarisel::Customization();
    if (!wardrobeSettled || !wardrobe) {
        Log::Error("Managers not fully initialized to init paintshop!");
        return false;
    }
    currentCostume = wardrobe->currentCostume;
    currentDetail = wardrobe->currentDetail;
    return true;
}

void PaintshopController::BuildList(const std::vector<PlayerCustomizationElement>& elements, Ref<UIScrollLooper> looper,
                                    Ref<PaintshopUICustomizationElement> prefab) {
    const auto content = looper->Content();
    // A scroller without content gets no buttons and is not initialised.
    if (!content) return;
    for (size_t i = 0; i < elements.size(); ++i) {
        const auto made = Instantiate(prefab->Owner(), {.parent = content});
        // The clone is switched on explicitly, so the template itself may be inactive in the
        // scene.
        made->SetActive(true);
        const auto button = made->GetComponent<PaintshopUICustomizationElement>();
        // Must come before InitializeUI, which reads the picture and its size from this data.
        button->customization.CopyFrom(elements[i]);
        made->SetName(elements[i].name);
        button->InitializeUI(this, looper, static_cast<int>(i));
        // Buttons of both lists end up in this one vector; isCostume on each element tells them
        // apart later.
        m_uiElements.push_back(button);
        QY::Trace("Debug", "Built the button of {}", elements[i].name);
    }
    // Done once all the buttons are in place, as the scroller has to work with the complete
    // content.
    looper->InitScroller();
}

void PaintshopController::Select(const PlayerCustomizationElement& element) {
    (element.isCostume ? currentCostume : currentDetail) = element;
}

// Marks each button again from the current names, so it can be called at any time and also clears
// the previous choice. Elements are matched by name: two with the same name in one list would both
// be marked.
void PaintshopController::UpdateSelectedUI() {
    for (const Ref<PaintshopUICustomizationElement>& button : m_uiElements) {
        if (!button) continue;
        const PlayerCustomizationElement& element = button->customization;
        // A missing selection, or one without a name, matches no button.
        const std::string& chosen = element.isCostume ? currentCostume.name : currentDetail.name;
        const bool selected = !chosen.empty() && element.name == chosen;
        const AssetRef<Sprite>& mark = selected ? selectedSprite : notSelectedSprite;
        if (button->buttonImage) button->buttonImage->sprite = mark;
        if (const auto control = button->GetComponent<Button>()) {
            // The highlighted and disabled states get the same sprite, or the button would lose
            // its mark in those states.
            control->spriteState.highlighted = mark;
            control->spriteState.disabled = mark;
        }
        // A default element shows its choice on the picture as well: all four channels drop to
        // 0.3, which darkens it and makes it partly transparent.
        if (element.IsDefault() && button->imageRenderer) {
            button->imageRenderer->color =
                selected ? Color(kDefaultTint, kDefaultTint, kDefaultTint, kDefaultTint) : Colors::kWhite;
        }
    }
}

void PaintshopController::AllowChangeCostumeDependingOnSelectedElements() {
    if (!confirmButton) return;
    confirmButton->Owner().SetActive(true);
    if (!productSelectedParticles) return;
    // The button can still be hidden after being switched on, when one of its parents is inactive;
    // in that case the particles are cleared.
    if (confirmButton->ActiveInHierarchy()) {
        productSelectedParticles->Play();
    } else {
        productSelectedParticles->StopAndClear();
    }
}

void PaintshopController::ShowCaseNotAvailableProduct(Ref<PaintshopUICustomizationElement> playerUIToBuy) {
    if (playerUIToBuy && !playerUIToBuy->customization.soundName.empty()) {
        QY::SoundManager::PlaySound(playerUIToBuy->customization.soundName, false, true);
    }
    AllowChangeCostumeDependingOnSelectedElements();
}

void PaintshopController::ReportFinalChoice() {
    const auto data = PlayerCustomizationData::Instance();
    if (!data) return;
    // Read from the wardrobe data and not from this controller's selection. These are copies, so
    // the erasing below leaves the stored names alone.
    std::string costume = data->currentCostume.name, detail = data->currentDetail.name;
    for (const std::string_view word : {"costume", "disguise", "_"}) Erase(costume, word);
    for (const std::string_view word : {"sticker", "_"}) Erase(detail, word);
    GAManagerMarisel::LogPaintshopEvent("final_choice_disguise", costume);
    GAManagerMarisel::LogPaintshopEvent("final_choice_sticker", detail);
    // "costume_pirate" with "sticker_star" is reported as "pirate_star"; an unnamed detail leaves
    // "pirate_".
    GAManagerMarisel::LogPaintshopEvent("final_choice_combination", costume + "_" + detail);
}

void PaintshopController::Leave() {
    if (const auto info = Manager::SceneInfoSubmarine::Instance()) info->LoadLastMapScene();
}

void PaintshopController::OnConfirmButtonClicked() {
    QY::SoundManager::PlaySound(confirmSound, false, true);
    // The report goes out before the scene change begins.
    ReportFinalChoice();
    Leave();
}

void PaintshopController::OnGoBackButtonClicked() {
    // An element without a name counts as bought: with every element the child's, going back keeps the choice.
    const bool costumeBought = currentCostume.name.empty() || currentCostume.bought;
    const bool detailBought = currentDetail.name.empty() || currentDetail.bought;
    // Returns before the sound below, since the confirm handler plays it and it would otherwise be
    // heard twice.
    if (costumeBought && detailBought) return OnConfirmButtonClicked();
    QY::SoundManager::PlaySound(confirmSound, false, true);
    if (PlayerCustomizationData::Instance()) {
        if (const auto wardrobe = PlayerControllerMarisel::Customization()) {
            // One element that is not bought is enough to restore both: a bought costume worn with
            // an unbought detail is changed back too. No final choice is reported on this path.
            wardrobe->ChangeCostumeToSavedOne();
            wardrobe->ChangeDetailToSavedOne();
        }
    }
    Leave();
}

void PaintshopController::OnDestroy() {
    const auto data = PlayerCustomizationData::Instance();
    if (!data) return;
    // Cleared first, so that a sprite from an earlier visit does not remain when nothing new was
    // bought.
    data->LastProductUnlockedSprite = nullptr;
    for (const auto* list : {&data->customizationCostumes, &data->customizationDetails}) {
        for (const PlayerCustomizationElement& element : *list) {
            // Takes the first new element that has a sprite, costumes before details, whereas the
            // opening scroll looks for the last one.
            if (element.justBought && element.uiImageSprite) {
                data->LastProductUnlockedSprite = element.uiImageSprite;
                return;
            }
        }
    }
}

}  // namespace WX
