/*
 * Fills the older popups' panels from what a caller passes and shows them, one Set method for each
 * kind of panel. The small helpers at the top carry the shared rules: hidden parts keep their old
 * content, and a button loses its earlier action before it gets a new one. The Set methods neither
 * show parentCanvas nor hide the other panels, so both are left to whoever opens the popup.
 * Closing goes through the shell's popup tools. ShowCoolStuff starts the celebration, a chain of
 * scalings behind and a staggered row of pops in front.
 */
#include "worlds/dunmarrow/garage_and_minigames/popups/panels_manager_dm.h"

#include "app_shell/ui/popups/popup_panel_tools.h"
#include "app_shell/ui/ui_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/logger.h"
#include "framework/utilities/tween_registry.h"
#include "worlds/dunmarrow/garage_and_minigames/popups/outline.h"

using namespace Engine;

namespace DM {
namespace {

using Panels = PanelsManagerDM;

// One scaling of the backdrop: the target, how long it takes, and the wait before it.
struct BounceStep {
    float scale;
    float seconds;
    Ease ease;
    float delay = 0;
};

constexpr float kBackdropStartScale = 0.1f;
// Overshoots, dips, overshoots again and settles at 1. With the wait of 0.2 s it takes 1.62 s in
// all.
constexpr BounceStep kBounce[] = {{1.15f, 0.75f, Ease::InSine, 0.2f},
                                  {0.85f, 0.25f, Ease::OutSine},
                                  {1.15f, 0.25f, Ease::InSine},
                                  {1, 0.17f, Ease::InOutSine}};

constexpr float kFirstPopDelay = 0.25f;
// Added up from kFirstPopDelay, so the things pop at 0.25, 0.45, 0.65 s and so on.
constexpr float kSecondsBetweenPops = 0.2f;
constexpr float kPopStartScale = 0.05f;
constexpr float kPopSeconds = 2;
constexpr Vec2 kHop{-10, 15};
constexpr float kHopSeconds = 0.37f;
constexpr float kTurnDegrees = 120;
constexpr float kTurnSeconds = 0.75f;

// Springs a thing from a twentieth to its full size in 2 s. It hops and turns during the first
// part of that time, and hops once more at the end.
void PopOut(RectTransform& thing, float delay) {
    // Read before the shrink, since the present size is the one that the thing springs back to.
    // The z scale stands for all the axes.
    const float fullScale = thing.LocalScale().z;
    thing.SetLocalScale(kPopStartScale);
    // Moves by (-10, 15) and returns by the ping-pong. Both hops are built during this call,
    // before the thing has moved, so both aim from the same resting position.
    const auto hop = [&](float after) {
        return Tweens::MoveAnchored(thing, thing.AnchoredPosition() + kHop, kHopSeconds)
            .Easing(Ease::InOutSine)
            .PingPong(1)
            .Delay(after);
    };
    QY::Tween::Launch(hop(delay));
    QY::Tween::LaunchRotationZ(thing, kTurnDegrees, kTurnSeconds).Easing(Ease::InOutSine).Delay(delay);
    QY::Tween::Launch(Tweens::Scale(thing, fullScale, kPopSeconds).Easing(Ease::OutElastic).Delay(delay));
    // Starts as the scaling ends: at 2.25 s for a thing whose delay is 0.25 s.
    hop(delay + kPopSeconds);
}

// A hidden text keeps its last words, so the id may be empty when show is false.
void ShowText(Text& text, bool show, const std::string& id) {
    if (show) text.SetText(Panels::GetLocTextByID(id));
    text.SetActive(show);
}

// The sprite is taken as it comes, so a caller that wants a default must choose it beforehand.
void ShowImage(Image& image, bool show, const Panels::Picture& sprite) {
    if (show) image.sprite = sprite;
    image.SetActive(show);
}

void SetAction(Button& button, const Panels::Action& action) {
    // Buttons are reused from popup to popup, and without the clearing one press would run earlier
    // actions too. This also drops the ClosePopup that Start adds, if the button is among
    // cancelButtons.
    button.onClick.Clear();
    if (action) button.onClick.Add(action);
}

// Leaves the button's visibility alone, unlike SetTextButton.
void SetImageButton(Button& button, const Panels::Picture& sprite, const Panels::Action& action) {
    button.GetComponent<Image>()->sprite = sprite;
    SetAction(button, action);
}

void SetTextButton(Button& button, bool show, const std::string& id, const Panels::Action& action) {
    // Done even for a button about to be hidden, so that no old action lingers on it.
    SetAction(button, action);
    // Inactive children count, because the button may still be hidden from an earlier popup when
    // its label is set.
    if (show) button.GetComponentInChildren<Text>(Inactive::Include)->SetText(Panels::GetLocTextByID(id));
    button.SetActive(show);
}

}  // namespace

void Panels::TitleInfo::Describe(Type<TitleInfo>& type) {
    type.Field("leftImage", &TitleInfo::leftImage);
    type.Field("text", &TitleInfo::text);
    type.Field("stars", &TitleInfo::stars);
    type.Field("panelType", &TitleInfo::panelType);
    type.Field("defaultSprite", &TitleInfo::defaultSprite);
}

void Panels::HexleyPlusTextPanel::Describe(Type<HexleyPlusTextPanel>& type) {
    type.Field("panel", &HexleyPlusTextPanel::panel);
    type.Field("hexleyImage", &HexleyPlusTextPanel::hexleyImage);
    type.Field("text", &HexleyPlusTextPanel::text);
    type.Field("happySprite", &HexleyPlusTextPanel::happySprite);
    type.Field("sadSprite", &HexleyPlusTextPanel::sadSprite);
}

void Panels::ImagePlusTextPanel::Describe(Type<ImagePlusTextPanel>& type) {
    type.Field("panel", &ImagePlusTextPanel::panel);
    type.Field("image", &ImagePlusTextPanel::image);
    type.Field("text", &ImagePlusTextPanel::text);
    type.Field("defaultSprite", &ImagePlusTextPanel::defaultSprite);
}

void Panels::ComplexButtonPanel::Describe(Type<ComplexButtonPanel>& type) {
    type.Field("panel", &ComplexButtonPanel::panel);
    type.Field("button", &ComplexButtonPanel::button);
    type.Field("image", &ComplexButtonPanel::image);
    type.Field("title", &ComplexButtonPanel::title);
    type.Field("body", &ComplexButtonPanel::body);
}

void Panels::ImageButtonsPanel::Describe(Type<ImageButtonsPanel>& type) {
    type.Field("panel", &ImageButtonsPanel::panel);
    type.Field("acceptButton", &ImageButtonsPanel::acceptButton);
    type.Field("cancelButton", &ImageButtonsPanel::cancelButton);
    type.Field("defaultAcceptSprite", &ImageButtonsPanel::defaultAcceptSprite);
    type.Field("defaultCancelSprite", &ImageButtonsPanel::defaultCancelSprite);
}

void Panels::TextButtonsPanel::Describe(Type<TextButtonsPanel>& type) {
    type.Field("panel", &TextButtonsPanel::panel);
    type.Field("acceptButton", &TextButtonsPanel::acceptButton);
    type.Field("cancelButton", &TextButtonsPanel::cancelButton);
    type.Field("laterButton", &TextButtonsPanel::laterButton);
}

void Panels::Describe(Type<Panels>& type) {
    type.Field("parentCanvas", &Panels::parentCanvas).Required();
    type.Field("cancelButtons", &Panels::cancelButtons);
    type.Field("backCoolStuff", &Panels::backCoolStuff);
    type.Field("frontCoolStuff", &Panels::frontCoolStuff);
    type.Field("titleInfo", &Panels::titleInfo);
    type.Field("hexleyPlusTextPanel", &Panels::hexleyPlusTextPanel);
    type.Field("imagePlusTextPanel", &Panels::imagePlusTextPanel);
    type.Field("imageButtonsPanel", &Panels::imageButtonsPanel);
    type.Field("complexButton1", &Panels::complexButton1);
    type.Field("complexButton2", &Panels::complexButton2);
    type.Field("textButtonsPanel", &Panels::textButtonsPanel);
    type.Operation("ClosePopup", &Panels::ClosePopup);
    type.Operation("ShowCoolStuff", &Panels::ShowCoolStuff);
}
ENGINE_REGISTER(Panels);

void Panels::Start() {
    QY::Trace("NotImplemented", "OLD POPUP SYSTEM - DELETE WHEN FINISHED");
    for (const Ref<Button>& button : cancelButtons) button->onClick.Add(this, &Panels::ClosePopup);
    panelOpen = false;
    parentCanvas->SetActive(false);
}

// Only passes the request on, and does not itself touch the panels or panelOpen.
void Panels::ClosePopup() { QY::UIManager::PopupTools()->ClosePanelStatic({}); }

// Icon, words and stars are each shown or hidden on every call, so nothing remains from the type
// before: Stars hides the first two, and TextOnly shows just the words.
void Panels::SetTitleInfo(TitleInfo::TitleType titleType, const std::string& textID, Picture sprite) {
    using enum TitleInfo::TitleType;
    ShowImage(*titleInfo.leftImage, titleType == TextAndIcon, sprite ? sprite : titleInfo.defaultSprite);
    ShowText(*titleInfo.text, titleType != Stars, textID);
    titleInfo.stars->SetActive(titleType == Stars);
    titleInfo.panelType = titleType;
}

void Panels::SetHexleyPlusTextPanel(HexleyPlusTextPanel::HexleyPanelType panelType, const std::string& textID) {
    const HexleyPlusTextPanel& parts = hexleyPlusTextPanel;
    // Whatever is not Happy gets the sad picture.
    const bool happy = panelType == HexleyPlusTextPanel::HexleyPanelType::Happy;
    parts.hexleyImage->sprite = happy ? parts.happySprite : parts.sadSprite;
    parts.text->SetText(GetLocTextByID(textID));
    parts.panel->SetActive(true);
}

// ImageOnly ignores textID and TextOnly ignores the sprite, so a caller can pass either one empty
// when its part is hidden.
void Panels::SetImagePlusTextPanel(ImagePlusTextPanel::PanelType panelType, const std::string& textID, Picture sprite) {
    using enum ImagePlusTextPanel::PanelType;
    const ImagePlusTextPanel& parts = imagePlusTextPanel;
    ShowImage(*parts.image, panelType != TextOnly, sprite ? sprite : parts.defaultSprite);
    ShowText(*parts.text, panelType != ImageOnly, textID);
    parts.panel->SetActive(true);
}

// The two panels are filled separately, so one popup can show both through two calls, with `first`
// true and then false.
void Panels::SetComplexButtonPanel(bool first, const std::string& titleId, const std::string& bodyTextId,
                                   Action onButtonPressed, Picture sprite) {
    const ComplexButtonPanel& parts = first ? complexButton1 : complexButton2;
    // The picture itself decides whether the image is shown, and there is no type to say so.
    ShowImage(*parts.image, static_cast<bool>(sprite), sprite);
    ShowText(*parts.title, true, titleId);
    ShowText(*parts.body, true, bodyTextId);
    SetAction(*parts.button, onButtonPressed);
    parts.panel->SetActive(true);
}

void Panels::SetImageButtonsPanel(ImageButtonsPanel::PanelType panelType, Picture acceptSprite, Picture cancelSprite,
                                  Action acceptAction, Action cancelAction) {
    const ImageButtonsPanel& parts = imageButtonsPanel;
    // A missing picture falls back to the panel's own, so the button does not keep the one from an
    // earlier popup.
    SetImageButton(*parts.acceptButton, acceptSprite ? acceptSprite : parts.defaultAcceptSprite, acceptAction);
    if (panelType == ImageButtonsPanel::PanelType::TwoButtons) {
        SetImageButton(*parts.cancelButton, cancelSprite ? cancelSprite : parts.defaultCancelSprite, cancelAction);
    }
    parts.panel->SetActive(true);
}

// OneOption shows accept alone, AcceptOrCancel adds cancel, and AcceptCancelOrLater adds later as
// well. All three buttons are set on each call, so one left over from an earlier popup goes away.
void Panels::SetTextButtonsPanel(TextButtonsPanel::PanelType panelType, const std::string& acceptTextID,
                                 Action acceptAction, bool withButtonImage, const std::string& cancelTextID,
                                 Action cancelAction, const std::string& laterTextID, Action laterAction) {
    using enum TextButtonsPanel::PanelType;
    const TextButtonsPanel& parts = textButtonsPanel;
    SetTextButton(*parts.acceptButton, true, acceptTextID, acceptAction);
    SetTextButton(*parts.cancelButton, panelType != OneOption, cancelTextID, cancelAction);
    SetTextButton(*parts.laterButton, panelType == AcceptCancelOrLater, laterTextID, laterAction);
    // Only direct children are looked at, so an Outline deeper down is left as it is. Switching
    // the component runs its enable or disable hook, which shows or hides the rim.
    for (const Ref<Transform>& child : parts.panel->GetTransform().Children()) {
        if (const auto outline = child->GetComponent<Outline>()) outline->SetEnabled(withButtonImage);
    }
    parts.panel->SetActive(true);
}

void Panels::ShowCoolStuff(bool show) {
    backCoolStuff->SetActive(show);
    frontCoolStuff->SetActive(show);
    // Hiding needs no more, as the next show sets the starting sizes anew.
    if (!show) return;

    QY::Trace("NotImplemented", "The old popups' celebration should move to the shell.");
    // The first scaling grows from this size, so it is set before the chain starts.
    backCoolStuff->GetTransform().SetLocalScale(kBackdropStartScale);
    BounceBackdrop(0);
    float delay = kFirstPopDelay;
    for (const Ref<Transform>& thing : frontCoolStuff->GetTransform().Children()) {
        PopOut(*RectTransform::Of(*thing), delay);
        delay += kSecondsBetweenPops;
    }
}

// Each step starts the next when it finishes, from the scale it has reached. Called with 0, it
// launches steps 0 to 3 and returns at 4, the size of the table.
void Panels::BounceBackdrop(size_t step) {
    if (step == std::size(kBounce)) return;
    const BounceStep& to = kBounce[step];
    QY::Tween::Launch(Tweens::Scale(backCoolStuff, to.scale, to.seconds).Easing(to.ease).Delay(to.delay))
        .Then(this, [this, step] { BounceBackdrop(step + 1); });
}

}  // namespace DM
