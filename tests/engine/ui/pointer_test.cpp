/*
 * Sends touches to the screen and checks who hears of them, in what order, and how buttons,
 * sliders and dropdowns respond. Tap, Drag and InputFeed feed the input in pixels, and steps let
 * the engine handle it. Most positions are offsets from the middle of the screen, where a
 * rectangle without a position of its own is centred, so they can be compared directly with the
 * sizes in the data.
 */
#include "engine/assets/assets.h"
#include "engine/input/touch_probe.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_raycast.h"
#include "engine/ui/slider.h"
#include "ui_test.h"

namespace {

using namespace Engine;

constexpr Vec2 kMiddle{640, 360};

// Writes down what it hears as words, so that one string shows both the order and the number of
// events. Take empties the record, which keeps each check to the events since the last one.
struct Listener : Behaviour, IPressListener, IClickListener, IHoverListener {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
};

using PointerTest = UiTest;

TEST_F(PointerTest, ATapBubblesUpAndADragOrALostFocusCancelsIt) {
    SpawnCanvas(R"(
- name: List
  components: {DragTrigger: {}}
  children: [{name: Item, components: {RectTransform: {size: 400}}, children: [{name: Icon, components: {Image: {}}}]}])");
    // Item has no image of its own: the touch hits Icon and has to bubble up to the listener.
    const Ref<Listener> item = Get("List/Item").AddComponent<Listener>();
    // A finger that strays by 8 pixels still taps. At 80 the press turns into a drag for List, and
    // the item hears the release but no click.
    Drag(kMiddle, kMiddle + Vec2(8, 0), 2);
    EXPECT_EQ(item->Take(), "down enter up click exit ");
    Drag(kMiddle, kMiddle + Vec2(80, 0), 4);
    EXPECT_EQ(item->Take(), "down enter up exit ");

    InputFeed::Press(0, kMiddle);
    Step();
    // Losing the touch has to end the press and the hover too, or the item would stay pressed.
    InputFeed::CancelAll();
    Step();
    EXPECT_EQ(item->Take(), "down enter up exit ");
}

TEST_F(PointerTest, GroupsAndMasksDecideWhatCanBeTouched) {
    SpawnCanvas(R"(
- name: Panel
  components: {RectTransform: {size: 100}, CanvasGroup: {}, Mask: {}}
  children: [{name: Go, components: {RectTransform: {size: 300}, Image: {}, Button: {}}}])");
    int clicks = 0;
    Get<Button>("Panel/Go").onClick.Add(canvas, [&] { ++clicks; });
    Tap(kMiddle);
    // Inside Go, which reaches 150 pixels from the middle, but outside the mask, which reaches 50.
    Tap(kMiddle + Vec2(100, 0));
    EXPECT_EQ(clicks, 1);

    Get<CanvasGroup>("Panel").interactable = false;
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    // A group that isn't interactable still stops the touch from reaching what lies behind it.
    // Only blocksRaycasts lets the touch through.
    EXPECT_TRUE(TouchProbe::HitsAt(kMiddle).at(0).captures);
    Get<CanvasGroup>("Panel").blocksRaycasts = false;
    EXPECT_TRUE(RaycastScreen(kMiddle).empty());
}

TEST_F(PointerTest, AButtonShowsThePictureOfItsStateAndItsOwnOtherwise) {
    SpawnCanvas("- {name: Go, components: {RectTransform: {size: 300}, Image: {}, Button: {}}}");
    auto& image = Get<Image>("Go");
    auto& button = Get<Button>("Go");
    const AssetRef<Sprite> disc = Assets::Load<Sprite>("global/ui#disc");
    const AssetRef<Sprite> star = Assets::Load<Sprite>("global/ui#star");
    const AssetRef<Sprite> tile = Assets::Load<Sprite>("global/ui#tile");
    image.sprite = disc;
    // Just these two states have pictures, so in the others the button shows the image's own.
    button.spriteState.pressed = star;
    button.spriteState.disabled = tile;
    Step();
    EXPECT_EQ(image.Shown(), disc);
    InputFeed::Press(0, kMiddle);
    Step();
    EXPECT_EQ(image.Shown(), star);
    InputFeed::Release(0);
    Step();
    EXPECT_EQ(image.Shown(), disc);
    button.interactable = false;
    Step();
    EXPECT_EQ(image.Shown(), tile);
    // The state's picture is shown over the image's sprite and never written to it, so disabling
    // the component can bring the disc back.
    EXPECT_EQ(image.sprite, disc);
    button.SetEnabled(false);
    Step();
    EXPECT_EQ(image.Shown(), disc);
}

TEST_F(PointerTest, CanvasesSortByOrderThenSiblingAndBeforeColliders) {
    Spawn("{name: Eye, tag: MainCamera, position: [0, 0, -10], components: {Camera: {}}}");
    const Ref<Listener> ball = Spawn("{name: Ball, components: {CircleCollider: {}}}")->AddComponent<Listener>();
    // Zone is nearer to the camera than Ball but has no listener, so the tap goes on to Ball.
    Spawn("{name: Zone, position: [0, 0, -1], components: {CircleCollider: {}}}");
    Tap(kMiddle);
    EXPECT_EQ(ball->Take(), "down enter up click exit ");

    const Ref<SceneObject> first = Spawn("{name: First, components: {Canvas: {}, Image: {}}}");
    const Ref<SceneObject> second = Spawn("{name: Second, components: {Canvas: {}, Image: {}}}");
    const auto order = [&] {
        Step();
        std::string names;
        for (const PointerHit& hit : RaycastScreen(kMiddle)) names += hit.object->Name() + " ";
        return names;
    };
    // A later sibling lies in front, and canvases come before colliders whatever their distance.
    EXPECT_EQ(order(), "Second First Zone Ball ");
    first->GetTransform().SetAsLastSibling();
    EXPECT_EQ(order(), "First Second Zone Ball ");
    // The order outranks the place among siblings, where First is still last.
    second->GetComponent<Canvas>()->order = 1;
    EXPECT_EQ(order(), "Second First Zone Ball ");
    // The image in front is hit, but nothing on it listens, so it doesn't capture the touch.
    EXPECT_FALSE(TouchProbe::HitsAt(kMiddle).at(0).captures);
}

TEST_F(PointerTest, ASliderReportsFingersAndCodeAlike) {
    SpawnCanvas("- {name: A, components: {RectTransform: {size: [200, 40]}, Slider: {max: 10, wholeNumbers: true}}}");
    std::vector<float> values;
    Slider& slider = Get<Slider>("A");
    slider.onValueChanged.Add(canvas, [&](float value) { values.push_back(value); });
    Drag(kMiddle + Vec2(-38, 0), kMiddle + Vec2(500, 200), 1);
    slider.SetValue(4);
    slider.SetValue(4.2f);
    slider.SetRange(5, 10);
    // The press is at (100 - 38) / 200 = 0.31 of the range, 3.1, which rounds to 3, and the drag
    // past the end stops at 10. Setting 4.2 rounds to the 4 already there and isn't reported,
    // while the new range lifts 4 to 5 and is.
    EXPECT_EQ(values, (std::vector<float>{3, 10, 4, 5}));
}

TEST_F(PointerTest, ADropdownOpensOverLaterSiblingsAndClosesOnAnyTap) {
    SpawnCanvas(R"(
- name: Pick
  components: {RectTransform: {size: [200, 50]}, Text: {}, Dropdown: {options: [a, b], caption: ., list: List, item: Item}}
  children:
    - name: List
      active: false
      components: {RectTransform: {at: [0, -100], size: [200, 100]}, VerticalLayout: {}}
      children: [{name: Item, active: false, components: {RectTransform: {size: [200, 50]}, Image: {}, Text: {}, Button: {}}}]
- {name: Cover, components: {RectTransform: {at: [0, -100], size: 140}, Image: {}}})");
    Dropdown& dropdown = Get<Dropdown>("Pick");
    dropdown.Open();
    Step();
    // A tap outside closes the list without choosing.
    Tap({10, 10});
    EXPECT_FALSE(dropdown.IsOpen());
    dropdown.Open();
    Step();
    // The list spans 50 to 150 below the middle in rows of 50, so this is b. Cover lies there too
    // and comes later, so the open list must be raised above it to get the tap.
    Tap(kMiddle + Vec2(0, -125));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.caption->GetText(), "b");
    // The rows made for the options are gone again, and the template alone remains.
    EXPECT_EQ(Get("Pick/List").ChildCount(), 1);
}

}  // namespace
