/*
 * Sets up the painting canvas and keeps track of its current brush, colour and bottom menu. Start
 * shows the chosen page or loads an ending, opens the stroke stack, then prepares colours, brushes
 * and buttons. Later the tools call back into it: a click sets selectedBrush or selectedColor and
 * shows the new choice at once, while Update compares it with the last one, takes the mark off the
 * old brush and moves the colour frame. Both selections are raw pointers into the brushes and
 * colors vectors, so these must not be resized after the start.
 */
#include "worlds/common/painting/scrivel_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/input/gestures.h"
#include "framework/analytics/engine_analytics_manager.h"
#include "framework/input/touch_manager.h"
#include "worlds/common/painting/colouring_world.h"
#include "worlds/common/painting/scrivel_pattern_selector.h"

using namespace Engine;

namespace VBSCRIVEL {

using Self = ScrivelController;

void ScrivelController::Describe(Type<ScrivelController>& type) {
    type.Field("isAppScrivel", &Self::isAppScrivel);
    type.Field("scrivelParent", &Self::scrivelParent).Required();
    type.Field("scrivelZoneCollider2D", &Self::scrivelZoneCollider2D);
    type.Field("insideScrivelZoneCollider2D", &Self::insideScrivelZoneCollider2D);
    type.Field("gesturesPassThroughObjects", &Self::gesturesPassThroughObjects);
    type.Field("tutorialController", &Self::tutorialController);
    type.Field("analyticsLevelName", &Self::analyticsLevelName);
    type.Field("bezierScale", &Self::bezierScale);
    type.Field("minDistanceToDrawPoint", &Self::minDistanceToDrawPoint);
    type.Field("eraserColor", &Self::eraserColor);
    type.Field("savedScrivelSprite", &Self::savedScrivelSprite);
    type.Field("outlineSVGRenderer", &Self::outlineSVGRenderer);
    type.Field("scaleOutline", &Self::scaleOutline);
    type.Field("outlineSVGScaler", &Self::outlineSVGScaler);
    // The lambdas here and below leave the parameter at its default of true, so both operations
    // count as the user's own action.
    type.Operation("Undo", [](Self& self) { self.Undo(); });
    type.Operation("DeletePainting", [](Self& self) { self.DeletePainting(); });
    DescribeTools(type);
    DescribeEnding(type);
}

void ScrivelController::DescribeTools(Type<ScrivelController>& type) {
    type.Field("brushes", &Self::brushes);
    type.Field("colors", &Self::colors);
    type.Field("autoAssignColors", &Self::autoAssignColors);
    type.Field("colorsParent", &Self::colorsParent);
    type.Field("selectedColorFeedback", &Self::selectedColorFeedback);
    type.Field("frontOfToolsRectTransform", &Self::frontOfToolsRectTransform);
    type.Field("bottomMenus", &Self::bottomMenus);
    type.Field("selectedEraser", &Self::selectedEraser);
    type.Field("selectedTampon", &Self::selectedTampon);
    type.Field("selectedPattern", &Self::selectedPattern);
    type.Field("selectedStamp", &Self::selectedStamp);
    type.Field("resetButton", &Self::resetButton);
    type.Field("undoButton", &Self::undoButton);
    type.Field("selectColorSound", &Self::selectColorSound);
    type.Field("undoSound", &Self::undoSound);
    type.Field("resetSound", &Self::resetSound);
}
ENGINE_REGISTER(ScrivelController);

void ScrivelController::Start() {
    // A postcard, or a canvas for which no colouring world is found, gets an ending from the pool.
    // With a world but no selected page, neither a page nor an ending is loaded.
    if (const auto world = isAppScrivel ? FindComponent<IColouringWorld>() : nullptr; !world) {
        LoadZephyroEndingAnimation();
    } else if (const std::optional<PageToColour> page = world->SelectedPage()) {
        LoadSavedSpriteScrivelApp(*page);
    }
    // PlayEndingAnimation measures the painting time from here.
    m_startScrivelTime = Time::Now();
    QY::TouchManager::AddTouchListener(this);
    // Has to precede PlaceEndingButtonOutsideScreen below, which may already move the strokes back
    // to this transform.
    m_strokes.Open(scrivelParent, GetTransform());
    SetUpColors();
    SetUpBrushes();
    BindButtons();

    if (endingAnimation) endingAnimation->SetToStartState();
    if (wholeScreenGoBackButton) wholeScreenGoBackButton->SetActive(false);
    PlaceEndingButtonOutsideScreen();
    for (const Ref<SceneObject>& object : gesturesPassThroughObjects) Gestures::SetPassThrough(object);
    QY::EngineAnalyticsManager::SendEvent_LevelStart(analyticsLevelName ? analyticsLevelName->RuntimeValue()
                                                                        : "scrivel_game");
}

void ScrivelController::OnDestroy() {
    QY::TouchManager::RemoveTouchListener(this);
    for (const Ref<SceneObject>& object : gesturesPassThroughObjects) Gestures::SetPassThrough(object, false);
}

void ScrivelController::LoadSavedSpriteScrivelApp(const PageToColour& page) {
    if (savedScrivelSprite) {
        savedScrivelSprite->sprite = page.savedPainting;
        // A page without a saved painting hides the renderer rather than leaving it active with an
        // empty sprite.
        savedScrivelSprite->SetActive(static_cast<bool>(page.savedPainting));
    }
    if (outlineSVGRenderer) {
        if (page.outline) outlineSVGRenderer->sprite = page.outline;
        if (!outlineSVGScaler) outlineSVGScaler = outlineSVGRenderer->GetComponent<ScaleAndPlaceInScreenSpace>();
    }
    if (!outlineSVGScaler) return;
    outlineSVGScaler->SetEnabled(true);
    if (!scaleOutline) return;
    // Exactly one axis is scaled, chosen by the page. Both flags are set before UpdateScale so
    // that it works with the new pair.
    outlineSVGScaler->scaleX = !page.scaleIsVertical;
    outlineSVGScaler->scaleY = page.scaleIsVertical;
    outlineSVGScaler->UpdateScale();
}

void ScrivelController::SetUpColors() {
    if (autoAssignColors && colorsParent) {
        // Colours entered by hand are dropped here; the list then follows the order of the
        // children.
        colors.clear();
        for (const Ref<Transform>& child : colorsParent->Children()) {
            ScrivelColorSelector& color = colors.emplace_back();
            color.button = child->GetComponent<Button>();
            color.assignColorFromImageColor = true;
        }
    }
    if (colors.empty()) return;
    // A separate loop, run once the list is complete: Init stores each record's address in its
    // click handler, and a later emplace_back could move the records.
    for (ScrivelColorSelector& color : colors) color.Init(*this);
    // Five colours give 2.5 and so index 2; seven give 3.5 and so index 4. A single colour gives
    // 0.5, which rounds to 0, so the index stays within the list.
    const auto middle = static_cast<size_t>(std::nearbyint(colors.size() * 0.5));  // halves go to the even index
    colors[middle].SelectColor(false);
    MoveSelectedColorFeedback();
    // Update then sees no change on its first run, as the frame has already been moved.
    m_lastSelectedColor = selectedColor;
}

void ScrivelController::SetUpBrushes() {
    if (brushes.empty()) return;
    for (ScrivelBrushSelector& brush : brushes) brush.Init(*this);
    // Set before the choices below are selected, so that selectedBrush is never null while they
    // run and Update has a brush to compare with.
    m_lastSelectedBrush = selectedBrush = &brushes.front();
    for (const auto& choice : {selectedEraser, selectedTampon, selectedPattern}) {
        if (choice) choice->Select(false);
    }
    selectedBrush->SelectBrush(false);
}

void ScrivelController::BindButtons() {
    if (endingButton) endingButton->onClick.Add(this, &Self::PlayEndingAnimation);
    if (undoButton) undoButton->onClick.Add(this, [this] { Undo(); });
    if (resetButton) resetButton->onClick.Add(this, [this] { DeletePainting(); });
}

// Handles one change a frame, the brush first. If brush and colour both change within a frame, the
// old brush's mark goes now and the colour frame moves on the next call. Brushes are compared by
// name, so switching between two of the same name leaves their shared mark alone. With no brushes,
// m_lastSelectedBrush stays null and the colour is still followed.
void ScrivelController::Update() {
    if (m_lastSelectedBrush && selectedBrush->brushName != m_lastSelectedBrush->brushName) {
        // Must run before the next line, since it works on m_lastSelectedBrush.
        HideLastSelectedBrush();
        m_lastSelectedBrush = selectedBrush;
    } else if (m_lastSelectedColor && selectedColor->color != m_lastSelectedColor->color) {
        MoveSelectedColorFeedback();
        m_lastSelectedColor = selectedColor;
    }
}

void ScrivelController::SetBrushSelector(ScrivelBrushSelector& brush) {
    if (frontOfToolsRectTransform) frontOfToolsRectTransform->SetAsLastSibling();
    selectedBrush = &brush;
}

// Returns the first match when several brushes share the name. The pointer leads into the brushes
// vector.
ScrivelBrushSelector* ScrivelController::FindBrush(const std::string& name) {
    const auto found = std::ranges::find(brushes, name, &ScrivelBrushSelector::brushName);
    return found == brushes.end() ? nullptr : &*found;
}

void ScrivelController::ShowBottomMenu(Ref<RectTransform> menu) {
    // Asking for the open menu again changes nothing. An empty menu never matches here, so it
    // closes all the listed menus and leaves none selected.
    if (selectedBottomMenu && selectedBottomMenu == menu) return;
    for (const Ref<RectTransform>& other : bottomMenus) other->SetActive(false);
    selectedBottomMenu = menu;
    if (menu) menu->SetActive(true);
}

void ScrivelController::HideLastSelectedBrush() {
    if (m_lastSelectedBrush) m_lastSelectedBrush->UnselectBrush();
}

// Needs a selected colour. It tints every brush, not only the current one, so a brush picked later
// already shows the right colour.
void ScrivelController::OnColorChanged() {
    for (const ScrivelBrushSelector& brush : brushes) brush.SetBrushUIColor(*selectedColor);
    if (!selectedColorFeedback) return;
    if (const Ref<Image> frame = selectedColorFeedback->GetComponent<Image>())
        frame->color = selectedColor->darkerColor;
}

void ScrivelController::MoveSelectedColorFeedback() {
    constexpr float kOverlap = 17;  // canvas units on every side
    if (!selectedColorFeedback) return;
    selectedColorFeedback->SetParent(selectedColor->button->GetTransform(), Keep::Local);
    selectedColorFeedback->SetPivot(Vec2(0.5f));
    selectedColorFeedback->Stretch();
    // The frame is stretched over the button first, so this size is an addition: 34 units in all,
    // which the centred pivot splits into 17 on each side.
    selectedColorFeedback->SetSizeDelta(Vec2(2 * kOverlap));
}

void ScrivelController::StopHint() {
    if (tutorialController) tutorialController->StopTutorial();
}

}  // namespace VBSCRIVEL
