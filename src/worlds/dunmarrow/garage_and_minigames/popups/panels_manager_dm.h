/*
 * Declares the manager and, for each kind of panel, a struct that groups the scene's objects with
 * the choices a caller can make. A caller picks a panel by its Set method and passes a type, texts
 * and actions; the matching struct supplies the objects to fill and the fallback pictures, where
 * it has them. The structs hold no logic beyond describing their fields. The panels are scene
 * objects reused from call to call, so each call has to replace what the last one left.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/singleton.h"

namespace DM {

/// The world's older popups: a fixed set of panels, each filled and shown on request. New popups are the shell's.
/// Where a picture is optional, the panel's default stands in for none.
class PanelsManagerDM : public Singleton<PanelsManagerDM> {
public:
    using Action = Engine::Callback<>;
    using Picture = Engine::AssetRef<Engine::Sprite>;

    // Has no panel object of its own: SetTitleInfo shows and hides the three parts one by one.
    struct TitleInfo {
        enum class TitleType { TextOnly, TextAndIcon, Stars };
        static void Describe(Engine::Type<TitleInfo>& type);

        Engine::Ref<Engine::Image> leftImage;
        Engine::Ref<Engine::Text> text;
        Engine::Ref<Engine::RectTransform> stars;
        // Records the type last set. Changing it by itself alters nothing on the screen.
        TitleType panelType = TitleType::TextOnly;
        Picture defaultSprite;
    };

    // There is no fallback here: the type picks one of the two pictures, and that one is used as
    // it is.
    struct HexleyPlusTextPanel {
        enum class HexleyPanelType { Happy, Sad };
        static void Describe(Engine::Type<HexleyPlusTextPanel>& type);

        Engine::Ref<Engine::SceneObject> panel;
        Engine::Ref<Engine::Image> hexleyImage;
        Engine::Ref<Engine::Text> text;
        Picture happySprite;
        Picture sadSprite;
    };

    struct ImagePlusTextPanel {
        enum class PanelType { TextOnly, ImageOnly, TextAndImage };
        static void Describe(Engine::Type<ImagePlusTextPanel>& type);

        Engine::Ref<Engine::SceneObject> panel;
        Engine::Ref<Engine::Image> image;
        Engine::Ref<Engine::Text> text;
        Picture defaultSprite;
    };

    // Serves both complexButton1 and complexButton2, which SetComplexButtonPanel tells apart by
    // its first argument.
    struct ComplexButtonPanel {
        static void Describe(Engine::Type<ComplexButtonPanel>& type);

        Engine::Ref<Engine::SceneObject> panel;
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Image> image;
        Engine::Ref<Engine::Text> title;
        Engine::Ref<Engine::Text> body;
    };

    struct ImageButtonsPanel {
        enum class PanelType { OneButton, TwoButtons };
        static void Describe(Engine::Type<ImageButtonsPanel>& type);

        Engine::Ref<Engine::SceneObject> panel;
        Engine::Ref<Engine::Button> acceptButton;
        Engine::Ref<Engine::Button> cancelButton;
        Picture defaultAcceptSprite;
        Picture defaultCancelSprite;
    };

    struct TextButtonsPanel {
        // Each type offers one button more than the one before it.
        enum class PanelType { OneOption, AcceptOrCancel, AcceptCancelOrLater };
        static void Describe(Engine::Type<TextButtonsPanel>& type);

        Engine::Ref<Engine::SceneObject> panel;
        Engine::Ref<Engine::Button> acceptButton;
        Engine::Ref<Engine::Button> cancelButton;
        Engine::Ref<Engine::Button> laterButton;
    };

    static void Describe(Engine::Type<PanelsManagerDM>& type);

    /// These popups are not translated.
    static std::string GetLocTextByID(const std::string& id) { return id; }

    void ClosePopup();
    void SetTitleInfo(TitleInfo::TitleType titleType, const std::string& textID, Picture sprite = {});
    void SetHexleyPlusTextPanel(HexleyPlusTextPanel::HexleyPanelType panelType, const std::string& textID);
    void SetImagePlusTextPanel(ImagePlusTextPanel::PanelType panelType, const std::string& textID, Picture sprite = {});
    /// Without a picture it shows none.
    void SetComplexButtonPanel(bool first, const std::string& titleId, const std::string& bodyTextId,
                               Action onButtonPressed, Picture sprite = {});
    void SetImageButtonsPanel(ImageButtonsPanel::PanelType panelType, Picture acceptSprite, Picture cancelSprite,
                              Action acceptAction = {}, Action cancelAction = {});
    // Texts for buttons that the type does not offer are ignored, which is why the arguments for
    // cancel and later can be left out.
    void SetTextButtonsPanel(TextButtonsPanel::PanelType panelType, const std::string& acceptTextID,
                             Action acceptAction, bool withButtonImage, const std::string& cancelTextID = {},
                             Action cancelAction = {}, const std::string& laterTextID = {}, Action laterAction = {});
    /// The celebration: a backdrop that springs up, and things that pop out in front of it one by one.
    void ShowCoolStuff(bool show);

    Engine::Ref<Engine::RectTransform> parentCanvas;
    // Has to be filled before Start, which goes through the list once and gives each button
    // ClosePopup.
    std::vector<Engine::Ref<Engine::Button>> cancelButtons;
    // Scaled as a whole during the celebration, so the scale that the scene gave it gives way to
    // 1.
    Engine::Ref<Engine::SceneObject> backCoolStuff;
    // Its direct children pop out in their order, 0.2 s apart; deeper objects get no pop of their
    // own.
    Engine::Ref<Engine::SceneObject> frontCoolStuff;
    TitleInfo titleInfo;
    HexleyPlusTextPanel hexleyPlusTextPanel;
    ImagePlusTextPanel imagePlusTextPanel;
    ImageButtonsPanel imageButtonsPanel;
    ComplexButtonPanel complexButton1;
    ComplexButtonPanel complexButton2;
    TextButtonsPanel textButtonsPanel;
    // Set to false by Start; the Set methods and ClosePopup do not write it.
    bool panelOpen = false;

private:
    void Start() override;

    // Takes the index of the scaling to launch. ShowCoolStuff passes 0, and the method counts
    // onward by itself.
    void BounceBackdrop(size_t step);
};

}  // namespace DM
