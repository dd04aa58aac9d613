#pragma once

#include <vector>

#include "app_shell/widgets/scale_and_place_in_screen_space.h"
#include "components/hints/tutorial_controller_base.h"
#include "engine/physics/box_collider.h"
#include "framework/core/singleton.h"
#include "framework/input/touch_interfaces.h"
#include "framework/modular/variables.h"
#include "worlds/common/painting/scrivel_brush_selector.h"
#include "worlds/common/painting/scrivel_play_animation_base.h"
#include "worlds/common/painting/stroke_stack.h"

namespace VBSCRIVEL {

class ScreenshotController;
class ScrivelPatternSelector;
struct PageToColour;

/// The painting canvas, of a colouring page or of a postcard. It turns a finger into strokes of the selected brush,
/// and owns the button that ends the painting.
class ScrivelController : public Singleton<ScrivelController>, public QY::Interfaces::ITouchLong {
public:
    template <class T>
    using Ref = Engine::Ref<T>;
    using EndingName = Engine::AssetRef<QY::Modular::StringVariable>;

    static void Describe(Engine::Type<ScrivelController>& type);

    ScrivelController() { allowTouch = true; }

    // Tools.
    void SetBrushSelector(ScrivelBrushSelector& brush);
    void SetColorSelector(ScrivelColorSelector& color) { selectedColor = &color; }
    /// Null when there is none of that name.
    ScrivelBrushSelector* FindBrush(const std::string& name);
    void ShowBottomMenu(Ref<Engine::RectTransform> menu);
    void HideLastSelectedBrush();
    void OnColorChanged();
    void MoveSelectedColorFeedback();
    void StopHint();

    // Strokes.
    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;
    void Undo(bool userInteraction = true);
    void DeletePainting(bool isUserInteraction = true);
    void ChangeEraserLineColors(Engine::Color newColor);

    // The ending.
    void PlaceEndingButtonOutsideScreen();
    void TweenEndingButtonToScreen();
    void TweenEndingButtonIfConditionsMet();
    void PlayEndingAnimation();
    void TakeScreenshotScrivelApp();
    void ResetScrivel(bool instantiateZephyroEnding);
    /// Every ending of the pool comes once before any comes again.
    void LoadZephyroEndingAnimation();
    void OnEndingAnimationLoaded(Engine::AssetRef<Engine::Template> loaded);

    bool isAppScrivel = true;  ///< false on a postcard
    Ref<Engine::Transform> scrivelParent;
    Ref<Engine::BoxCollider> scrivelZoneCollider2D;        ///< a touch must begin on it; none: anywhere
    Ref<Engine::BoxCollider> insideScrivelZoneCollider2D;  ///< a stroke must touch it; none: every stroke counts
    std::vector<Ref<Engine::SceneObject>> gesturesPassThroughObjects;
    Ref<TutorialControllerBase> tutorialController;
    Engine::AssetRef<QY::Modular::StringVariable> analyticsLevelName;
    float bezierScale = 0.3f;
    float minDistanceToDrawPoint = 0.15f;  ///< each brush brings its own
    Engine::Color eraserColor;

    Ref<Engine::SpriteRenderer> savedScrivelSprite;
    Ref<Engine::VectorRenderer> outlineSVGRenderer;
    bool scaleOutline = false;
    Ref<ScaleAndPlaceInScreenSpace> outlineSVGScaler;  ///< none: that of the outline's object

    std::vector<ScrivelBrushSelector> brushes;  ///< the first is selected at the start
    std::vector<ScrivelColorSelector> colors;
    bool autoAssignColors = true;  ///< makes `colors` from the buttons below `colorsParent`
    Ref<Engine::Transform> colorsParent;
    Ref<Engine::RectTransform> selectedColorFeedback;
    Ref<Engine::RectTransform> frontOfToolsRectTransform;
    std::vector<Ref<Engine::RectTransform>> bottomMenus;
    Ref<ScrivelPatternSelector> selectedEraser, selectedTampon, selectedPattern, selectedStamp;
    Ref<Engine::Button> resetButton, undoButton;
    SoundString selectColorSound, undoSound, resetSound;

    Ref<Engine::CanvasGroup> mainCanvas;
    Ref<Engine::Button> endingButton, wholeScreenGoBackButton;
    bool makeEndingButtonAppearAfterFirstAction = false;
    Ref<Engine::RectTransform> endingButtonScaleRectTransform;  ///< the part that pops
    Ref<ScrivelPlayAnimationBase> endingAnimation;
    Ref<ScreenshotController> screenshotController;
    Ref<Engine::Transform> postcardScrivelZoneTransform;  ///< carries the strokes during the ending
    std::string sharedEndingAddresses = "Zephyro/Templates/Minigames/Postcard/Endings/";
    std::vector<EndingName> endingsPool;
    std::vector<Ref<Engine::CanvasGroup>> canvasesToHideOnEnding;
    SoundString onEndingClickedSound, endingButtonEnteringSound, endingButtonJumpSound;

    ScrivelBrushSelector* selectedBrush = nullptr;
    ScrivelColorSelector* selectedColor = nullptr;
    std::string stampOrStickerNameForAnalytics;

private:
    /// The stroke under the finger. It keeps its brush and colour whatever another finger selects meanwhile.
    struct Stroke {
        const ScrivelBrushSelector* brush = nullptr;
        const ScrivelColorSelector* color = nullptr;
        float startTime = 0;
        bool isInside = false;
        std::vector<Engine::Vec3> points;  ///< before smoothing
        Ref<Engine::LineRenderer> line;
        Ref<Engine::Transform> group;
        LoopSoundRef loopSound;
        SoundRef stampSound;
    };

    static void DescribeTools(Engine::Type<ScrivelController>& type);
    static void DescribeEnding(Engine::Type<ScrivelController>& type);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void LoadSavedSpriteScrivelApp(const PageToColour& page);
    void SetUpColors();
    void SetUpBrushes();
    void BindButtons();

    bool EndTouchDuringEnding() const;
    bool TouchesPicture(Engine::Vec2 point) const;
    void StartScrivel(Engine::Vec3 point);
    void UpdateScrivel(Engine::Vec3 point);
    void EndScrivel();
    void EnterPicture();
    void AddLine(Engine::Vec3 point);
    void ExtendLine(Engine::Vec3 point);
    void AddObjectInstance(Engine::Vec3 point);
    void ReportStroke() const;

    Engine::Sequence DropEndingButton(Ref<Engine::RectTransform> button);
    Engine::Sequence RollEndingButton(Ref<Engine::RectTransform> button);
    void TakeBackStrokes();

    static constexpr int kDrawOrderOfBlankPage = 5;

    StrokeStack m_strokes;
    std::optional<Stroke> m_stroke;
    int m_currentDrawOrder = kDrawOrderOfBlankPage;
    int m_ticks = 0;  ///< points added outside the picture
    float m_startScrivelTime = 0;
    Ref<Engine::RectTransform> selectedBottomMenu;
    const ScrivelBrushSelector* m_lastSelectedBrush = nullptr;
    const ScrivelColorSelector* m_lastSelectedColor = nullptr;
    bool m_endingButtonOnScreen = true;
    bool m_inEnding = false;
    std::vector<EndingName> m_shownEndings;
};

}  // namespace VBSCRIVEL
