/*
 * Gives a learning level its random layout: it asks which scene is loaded, finds groups of objects
 * there by name and moves them to places held in lists. StartGame is the way in and gives up
 * quietly when a group is missing or too small. Several layouts move the chosen children to the
 * front of their group, so an index read afterwards refers to the new order. The house and apple
 * levels go on after the start: level2number and level14 carry their progress from one call to the
 * next, and both end in ShiftSceneAsync.
 */
#include "worlds/cognara/handler.h"

#include <algorithm>
#include <set>

#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "framework/scenes/scenes_manager.h"
#include "framework/utilities/list_utility.h"
#include "worlds/cognara/cognara_constants.h"
#include "worlds/cognara/levels/level11_controller.h"
#include "worlds/cognara/levels/level13_controller.h"
#include "worlds/cognara/levels/level1_controller.h"
#include "worlds/cognara/levels/level2_controller.h"
#include "worlds/cognara/levels/level5_controller.h"
#include "worlds/cognara/levels/level6_controller.h"
#include "worlds/cognara/levels/level7_controller.h"
#include "worlds/cognara/levels/level8_controller.h"
#include "worlds/cognara/levels/three_way_order.h"

using namespace Engine;
using Cognara::ThreeWayOrder;

namespace {

constexpr float kCarFadeSeconds = 0.7f;
// The second wait comes on top of the first, so after a flight the next step is 0.5 + 2.5 = 3
// seconds away.
constexpr float kHouseWait = 0.5f, kHouseWaitAfterFlight = 2.5f;
constexpr float kIngredientSeconds = 1;
constexpr int kRounds = 4;
constexpr int kSampleMatches = 9;
constexpr int kOwnColourApples = 3;

/// The resting place of whichever level's item this is.
void SetRest(const Ref<Transform>& item, const Ref<SceneObject>& rest) {
    if (!item || !rest) return;
    // Every level's script is a type of its own, so each is tried in turn, and an item with none
    // of them keeps no rest. Levels 11 and 13 store the Transform, the others the SceneObject.
    if (const auto s = item->GetComponent<Cognara::Level1Script>()) s->targetTween = rest;
    if (const auto s = item->GetComponent<Cognara::Level2Script>()) s->targetTween = rest;
    if (const auto s = item->GetComponent<Cognara::Level6Script>()) s->targetTween = rest;
    if (const auto s = item->GetComponent<Cognara::Level7Script>()) s->targetTween = rest;
    if (const auto s = item->GetComponent<Cognara::Level8Script>()) s->targetTween = rest;
    if (const auto s = item->GetComponent<Cognara::Level11Script>()) s->targetTween = rest->GetTransform();
    if (const auto s = item->GetComponent<Cognara::Level13Script>()) s->targetTween = rest->GetTransform();
}

void SetColour(const Ref<SceneObject>& part, Color colour) {
    if (!part) return;
    if (const auto picture = part->GetComponent<SpriteRenderer>()) picture->SetColor(colour);
}

/// A child index of `group` from `from` on, drawn until it passes `accept`.
template <class Accept>
int DrawChild(const Transform& group, int from, Accept accept) {
    int index = 0;
    // The upper bound is left out, so the index is a real child. The loop ends only when an index
    // passes, so a caller must make sure that at least one can.
    do index = Random::Range(from, group.ChildCount());
    while (!accept(index));
    return index;
}

}  // namespace

void Handler::Describe(Type<Handler>& type) {
    type.Field("gameOverDuration", &Handler::gameOverDuration);
    type.Field("completed", &Handler::completed);
    type.Field("bird", &Handler::bird);
    type.Field("BirdBody", &Handler::BirdBody);
    type.Field("BirdWing", &Handler::BirdWing);
    type.Field("BirdThought", &Handler::BirdThought);
    type.Field("level14Sprite", &Handler::level14Sprite);
    type.Field("Level14Apples", &Handler::Level14Apples);
    type.Field("level14colors", &Handler::level14colors);
    type.Field("level14", &Handler::level14);
    type.Field("level14Counter", &Handler::level14Counter);
    type.Field("birdgamecolors", &Handler::birdgamecolors);
    type.Field("Level1SceneObjects", &Handler::Level1SceneObjects);
    type.Field("Level1SampleObjects", &Handler::Level1SampleObjects);
    type.Field("Level3SceneObjects", &Handler::Level3SceneObjects);
    type.Field("TweenArray", &Handler::TweenArray);
    type.Field("Level11Objects", &Handler::Level11Objects);
    type.Field("Level12SceneObjects", &Handler::Level12SceneObjects);
    type.Field("level11number", &Handler::level11number);
    type.Field("targetsGroup", &Handler::targetsGroup);
    type.Field("carPiecesGroup", &Handler::carPiecesGroup);
    type.Field("level2number", &Handler::level2number);
    type.Field("level13bool", &Handler::level13bool);
    type.Operation("StartGame", &Handler::StartGame);
    type.Operation("Game2Function", &Handler::Game2Function);
    type.Operation("birdsApples", &Handler::birdsApples);
    type.Operation("ShiftScene", &Handler::ShiftScene);
}
ENGINE_REGISTER(Handler);

std::vector<Color> Handler::DefaultColors() {
    const Color blue(0, 0, 1, 1), green(0, 1, 0, 1), cyan(0, 1, 1, 1), yellow(1, 0.92156863f, 0.015686275f, 1),
        red(1, 0, 0, 1), magenta(1, 0, 1, 1), black(0, 0, 0, 1);
    // Yellow, red, magenta and black stand at 3 to 6 and again at 7 to 10, so a random index hits
    // each of them twice as often as blue, green or cyan.
    return {blue, green, cyan, yellow, red, magenta, black, yellow, red, magenta, black};
}

bool Handler::IsCurrentScene(std::string_view sceneName) {
    const auto scenes = Scenes::Loaded();
    return std::any_of(scenes.begin(), scenes.end(),
                       [&](const Ref<Scene>& scene) { return scene && scene->Name() == sceneName; });
}

Ref<Transform> Handler::Named(std::string_view name) {
    // Gives null when nothing has that name, which the callers test before they lay anything out.
    const Ref<SceneObject> found = SceneObject::Find(name);
    return found ? &found->GetTransform() : nullptr;
}

Ref<SceneObject> Handler::At(const std::vector<Ref<SceneObject>>& places, int index) {
    // An index outside the list gives null instead of reading past the end, so a level with a
    // short list of places still starts; the callers then skip the move or the rest.
    return index >= 0 && index < static_cast<int>(places.size()) ? places[index] : nullptr;
}

void Handler::Place(Ref<Transform> item, const Ref<SceneObject>& at, const Ref<SceneObject>& rest) {
    if (!item) return;
    // Without a starting place the item stays where it is, but it still gets its rest and is
    // shown.
    if (at) item->SetPosition(at->GetTransform().Position());
    SetRest(item, rest);
    // Showing comes last, so that a script which wakes with the item finds its position and its
    // rest already set.
    item->SetActive(true);
}

void Handler::StartGame() {
    // The first name that matches decides and ends the call, so with two level scenes loaded at
    // once only the one tested earlier would be laid out.
    if (IsCurrentScene("Game1")) return Game1Function();
    if (IsCurrentScene("Game2")) {
        // With level2number at 4, the variant is 0 to 3; variant 1 takes children 1, 5 and 9 of
        // "Bottom".
        PlaceHouseRows(Random::Range(0, level2number), level2number);
        // Done after placing, because the row length passed above must be the one before this
        // round: 4 is used first and 3 is left for level2routine.
        if (--level2number < 1) level2number = 4;
        return;
    }
    if (IsCurrentScene("Game4")) {
        const ThreeWayOrder order = ThreeWayOrder::Draw();
        const Ref<Transform> objects = Named("Objects");
        if (!objects || objects->ChildCount() == 0) return;
        const Ref<Transform> group = objects->Child(Random::Index(objects->ChildCount()));
        group->SetActive(true);
        // Stops at the first place whose drawn child the group lacks; the places after it are not
        // filled either.
        for (int place = 0; place < 3 && order[place] < group->ChildCount(); ++place) {
            if (const auto at = At(Level1SceneObjects, place))
                group->Child(order[place])->SetPosition(at->GetTransform().Position());
        }
        return;
    }
    if (IsCurrentScene("Game8") || IsCurrentScene("Game9") || IsCurrentScene("Game10")) {
        const Ref<Transform> objects = Named("Objects");
        if (!objects) return;
        std::vector<int> order;
        for (int i = 0; i < objects->ChildCount(); ++i) order.push_back(i);
        QY::Functions::ListUtility::Shuffle(order);
        // Only the order among the siblings changes here. The loop below then takes whichever
        // three children have ended up in front.
        for (int i = 0; i < objects->ChildCount(); ++i) objects->Child(i)->SetSiblingIndex(order[i]);
        // All three start on the same spot, the first of Level3SceneObjects, and differ only in
        // where they come to rest.
        for (int i = 0; i < 3 && i < objects->ChildCount(); ++i)
            Place(objects->Child(i), At(Level3SceneObjects, 0), At(TweenArray, i));
        return;
    }
    if (IsCurrentScene("Game3")) {
        const Ref<Transform> objects = Named("Objects");
        // Three different children are drawn below, and with fewer than three the third draw would
        // never end.
        if (!objects || objects->ChildCount() < 3) return;
        std::vector<int> shown;
        for (int place = 0; place < 3; ++place) {
            // Redraws until the index is new: after 4 and 1, another 4 is thrown away and a 2 is
            // kept.
            const int index =
                DrawChild(*objects, 0, [&](int i) { return std::find(shown.begin(), shown.end(), i) == shown.end(); });
            shown.push_back(index);
            const Ref<Transform> child = objects->Child(index);
            child->SetActive(true);
            if (const auto at = At(Level3SceneObjects, place)) child->SetPosition(at->GetTransform().Position());
        }
        return;
    }
    if (IsCurrentScene("Game5")) return Game5Function();
    if (IsCurrentScene("Game15")) {
        const Ref<Transform> ingredients = Named("Ingredients");
        const Ref<Transform> objects = Named("Objects");
        if (!ingredients || ingredients->ChildCount() < 2 || !objects) return;
        // One draw picks both the ingredient and its block of three objects: 0 shows objects 0 to
        // 2, and 1 shows objects 3 to 5.
        const int c = Random::Index(2);
        ingredients->Child(c)->SetActive(true);
        ingredients->Child(c)->SetAsFirstSibling();
        for (int i = 3 * c; i < 3 * c + 3 && i < objects->ChildCount(); ++i) objects->Child(i)->SetActive(true);
        return;
    }
    if (IsCurrentScene("Game6")) return Game6Function();
    if (IsCurrentScene("Game7")) return DisplayRandomCar();
    if (IsCurrentScene("Game11")) {
        // Gives 6 to 9, as the upper bound is left out. It caps the loop below, which also stops
        // early in a smaller group.
        level11number = Random::Range(6, 10);
        if (!Level11Objects || Level11Objects->GetTransform().ChildCount() == 0 || !level14Sprite) return;
        Transform& groups = Level11Objects->GetTransform();
        const Ref<Transform> group = groups.Child(Random::Index(groups.ChildCount()));
        group->SetActive(true);
        for (int i = 0; i < level11number && i < group->ChildCount(); ++i) {
            // Slot i belongs to item i, while all items start from the one spot of
            // Level12SceneObjects. An item without a slot is still shown, only with no rest.
            const Ref<Transform> place = level14Sprite->GetTransform().Child(i);
            Place(group->Child(i), Level12SceneObjects, place ? Ref<SceneObject>(&place->Owner()) : nullptr);
        }
        return;
    }
    if (IsCurrentScene("Game12")) {
        const ThreeWayOrder order = ThreeWayOrder::Draw();
        if (!Level12SceneObjects || Level12SceneObjects->GetTransform().ChildCount() < 2) return;
        Transform& groups = Level12SceneObjects->GetTransform();
        const Ref<Transform> group = groups.Child(Random::Index(groups.ChildCount()));
        // The second group's x serves as the starting column whichever group was drawn, hence the
        // need for two groups. Each ingredient keeps its own height.
        const float x = groups.Child(1)->Position().x;
        for (int k = 0; k < 3 && k < group->ChildCount(); ++k) {
            const Ref<Transform> ingredient = group->Child(k);
            ingredient->SetPosition(Vec3(x, ingredient->Position().y, 0));
        }
        // Shown only after its ingredients stand in the starting column, so they aren't seen
        // jumping there.
        group->SetActive(true);
        for (int k = 0; k < 3 && k < group->ChildCount(); ++k) {
            if (const auto at = At(Level3SceneObjects, order[k]))
                Tweens::Move(group->Child(k), at->GetTransform().Position(), kIngredientSeconds);
        }
        return;
    }
    if (IsCurrentScene("Game14")) return birdsApples();
    if (IsCurrentScene("Game13")) {
        const Ref<Transform> roads = Named("Roads");
        const Ref<Transform> missing = Named("Missing");
        if (!roads || !missing || roads->ChildCount() < 4 || missing->ChildCount() < 4) return;
        // The scale is noted for every road before any of them is placed and shown, so the scripts
        // hold the size the scene gave them.
        for (const Ref<Transform>& road : roads->Children()) {
            if (const auto script = road->GetComponent<Cognara::Level13Script>())
                script->localscale = road->LocalScale();
        }
        const ThreeWayOrder order = ThreeWayOrder::Draw();
        // The same number, 0 to 3, picks the gap in "Missing" and the road that fits it, so the
        // two groups must list their children in the same order.
        const int m = Random::Range(0, 4);
        Log::Info("{}", m);
        missing->Child(m)->SetActive(true);
        const Ref<Transform> fitting = roads->Child(m);
        Place(fitting, At(Level1SceneObjects, order[0]), At(Level3SceneObjects, order[0]));
        // Must come before children 1 and 2 are read. With m at 2 the roads 0 1 2 3 become 2 0 1
        // 3, so the other two are the old 0 and 1; without the move, road 2 would be placed twice.
        fitting->SetAsFirstSibling();
        Place(roads->Child(1), At(Level1SceneObjects, order[1]), At(Level3SceneObjects, order[1]));
        Place(roads->Child(2), At(Level1SceneObjects, order[2]), At(Level3SceneObjects, order[2]));
    }
}

void Handler::Game1Function() {
    const Ref<Transform> items = Named("Right Stuff");
    if (!items || items->ChildCount() < 6) return;
    // The first six children form three pairs, and one is taken from each: 0 or 1, 2 or 3, 4 or 5.
    const int a = Random::Range(0, 2), b = Random::Range(2, 4), c = Random::Range(4, 6);
    Log::Info("a {} b {} c {}", a, b, c);
    const ThreeWayOrder order = ThreeWayOrder::Draw();
    // All three are fetched before the reordering below, which shifts the indexes.
    const std::array<Ref<Transform>, 3> chosen{items->Child(a), items->Child(b), items->Child(c)};
    for (int k = 0; k < 3; ++k) Place(chosen[k], At(Level1SampleObjects, order[k]), At(TweenArray, order[k]));
    // Each one goes in front of the last, so they end up as c, b, a at 0, 1 and 2.
    for (const Ref<Transform>& item : chosen) item->SetAsFirstSibling();
}

void Handler::PlaceHouseRows(int first, int rows) {
    const Ref<Transform> bottom = Named("Bottom");
    if (!bottom) return;
    const ThreeWayOrder order = ThreeWayOrder::Draw();
    std::array<Ref<Transform>, 3> row;
    // "Bottom" holds its rows one after another, each `rows` long: first 2 with 3 per row gives
    // children 2, 5 and 8. A wrong row length would mix variants, so `rows` has to match what is
    // left in the group.
    for (int k = 0; k < 3; ++k) row[k] = bottom->Child(first + k * rows);
    for (int k = 0; k < 3; ++k) Place(row[k], At(Level1SampleObjects, order[k]), At(Level3SceneObjects, order[k]));
}

void Handler::Game2Function() { StartRoutine(level2routine()); }

Routine Handler::level2routine() {
    co_await Seconds(kHouseWait);
    if (level13bool) co_await Seconds(kHouseWaitAfterFlight);
    currentItemSetOnLevel5 = 0;
    const ThreeWayOrder order = ThreeWayOrder::Draw();
    Log::Info("random{} nmber1{} nmber2{}", order[0], order[1], order[2]);
    // The lower limit of 1 keeps the range from being empty, in case level2number has been set to
    // 0 from outside.
    const int first = Random::Range(0, std::max(1, level2number));
    const Ref<Transform> bottom = Named("Bottom");
    // No houses left means the level is over: the end sign shows and the way back starts.
    if (!bottom || bottom->ChildCount() == 0) {
        if (completed) completed->SetActive(true);
        ShiftScene();
    } else if (!level13bool) {
        PlaceHouseRows(first, level2number);
    }
    // The flag holds for one run only, so the next call waits the short time and places houses
    // again.
    level13bool = false;
    // Counts down on a run that placed nothing too. From 3 it goes to 2 and 1, then starts again
    // at 3.
    if (--level2number < 1) level2number = 3;
}

void Handler::Game5Function() {
    const Ref<Transform> objects = Named("Objects");
    const Ref<Transform> positions = Named("Positions");
    // Five signs are needed because the last draw below starts at index 4.
    if (!objects || objects->ChildCount() == 0 || !positions || positions->ChildCount() < 5) return;
    const Ref<Transform> wanted = objects->Child(Random::Index(objects->ChildCount()));
    wanted->SetActive(true);
    wanted->SetAsFirstSibling();
    Log::Info("{}", wanted->Name());
    int sibling = 0;
    for (const Ref<Transform>& candidate : positions->Children()) {
        if (candidate->Name() != wanted->Name()) continue;
        // Signs named like the wanted object gather at the front, the first at 0, the next at 1
        // and so on, so that index 0 is a right answer when show reads it.
        candidate->SetSiblingIndex(sibling++);
        Log::Info("{}", sibling);
    }
    const ThreeWayOrder order = ThreeWayOrder::Draw();
    const auto show = [&](int sibling, int place) {
        const Ref<Transform> sign = positions->Child(sibling);
        const auto script = sign->GetComponent<Cognara::Level5Script>();
        // A start scale of zero is passed over, as applying it would make the sign invisible.
        if (script && script->StartScale() != Vec3(0)) sign->SetLocalScale(script->StartScale());
        sign->SetActive(true);
        if (const auto at = At(Level3SceneObjects, place)) {
            sign->SetPosition(at->GetTransform().Position());
            // Taken after the move, so the script's initial position is the place drawn in this
            // round and not the one from the scene.
            if (script) script->InitialPosition = sign->Position();
        }
    };
    Log::Info("asdad");
    show(0, order[0]);
    // Starts at 3 to pass over the matching signs in front; as long as no more than three match,
    // this one is a wrong answer.
    const int second = Random::Range(3, positions->ChildCount());
    // Parked at 3, the sign is out of reach of the next draw, which starts at 4, so the same one
    // can't be shown twice.
    positions->Child(second)->SetSiblingIndex(3);
    show(3, order[1]);
    const int third = Random::Range(4, positions->ChildCount());
    positions->Child(third)->SetSiblingIndex(4);
    show(4, order[2]);
}

void Handler::Game6Function() {
    const Ref<Transform> ingredients = Named("Ingredients");
    const Ref<Transform> samples = Named("SampleIngredients");
    const Ref<Transform> objects = Named("Objects");
    const Ref<Transform> objectSamples = Named("ObjectsSample");
    if (!ingredients || !samples || !objects || objects->ChildCount() < 3 || !objectSamples ||
        objectSamples->ChildCount() < 3)
        return;
    for (int slot = 0; slot < 3; ++slot) {
        // Draws only from the children not yet placed: with five objects the slots draw from 0 to
        // 4, 1 to 4 and 2 to 4. Moving the drawn child to its slot takes it out of the later
        // draws, so no object comes up twice.
        const Ref<Transform> child = objects->Child(Random::Range(slot, objects->ChildCount()));
        child->SetActive(true);
        child->SetPosition(objectSamples->Child(slot)->Position());
        child->SetSiblingIndex(slot);
        SetRest(objects->Child(slot), At(TweenArray, slot));
    }
    int next = 0;
    for (const Ref<Transform>& sample : ingredients->Children()) {
        // Stops at nine matches, or sooner when there are fewer sample places to put them on.
        if (next >= kSampleMatches || next >= samples->ChildCount()) break;
        bool chosen = false;
        // Names link the two groups: an ingredient shows only if it is called the same as one of
        // the three objects just moved to the front.
        for (int k = 0; k < 3; ++k) chosen |= sample->Name() == objects->Child(k)->Name();
        if (!chosen) continue;
        // The counter moves on only for a match, so the shown ingredients fill the places without
        // gaps.
        sample->SetPosition(samples->Child(next++)->Position());
        sample->SetActive(true);
    }
}

void Handler::DisplayRandomCar() {
    if (!targetsGroup || targetsGroup->ChildCount() == 0 || !carPiecesGroup) return;
    const int r = Random::Index(targetsGroup->ChildCount());
    const Ref<Transform> outline = targetsGroup->Child(r);
    const auto picture = outline->GetComponent<SpriteRenderer>();
    // Made transparent before it is shown, so that the fade starts from nothing.
    if (picture) picture->SetAlpha(0);
    outline->SetActive(true);
    outline->SetAsFirstSibling();
    // Keeps r by value, since this may run after the fade, when the function has long returned.
    // Outline r and piece set r belong together, so both groups need the same order.
    const auto pieces = [this, r] {
        if (r >= carPiecesGroup->ChildCount()) return;
        const Ref<Transform> set = carPiecesGroup->Child(r);
        set->SetActive(true);
        std::array<int, 4> order{};
        do {
            // All four are drawn again until they differ: 2, 0, 2, 1 makes a set of three and is
            // rejected, while 2, 0, 3, 1 passes. With 24 good results in 256 that takes about
            // eleven tries on average.
            for (int& value : order) value = Random::Index(4);
        } while (std::set<int>(order.begin(), order.end()).size() < order.size());
        for (int k = 0; k < 4 && k < set->ChildCount(); ++k)
            Place(set->Child(k), At(Level3SceneObjects, order[k]), At(TweenArray, order[k]));
        set->SetAsFirstSibling();
    };
    // Without a picture there is no fade whose end could bring the pieces, so they come at once.
    if (!picture) return pieces();
    Tweens::Fade(picture, 1, kCarFadeSeconds).OnComplete(this, pieces);
}

void Handler::birdsApples() {
    level14Counter = level14temp = 0;
    if (birdgamecolors.empty()) return;
    const auto used = [this](int index) {
        const std::string text = std::to_string(index);
        // Indexes are compared as text because level14colors holds strings; no more than its first
        // five entries count.
        for (size_t i = 0; i < level14colors.size() && i < 5; ++i) {
            if (level14colors[i] == text) return true;
        }
        return false;
    };
    int index = 0;
    // Up to five indexes are barred, so the list needs more than five colours for the draw to be
    // sure of an end; the default one has eleven.
    do index = Random::Index(birdgamecolors.size());
    while (used(index));
    const Color colour = birdgamecolors[index];
    // Rounds run with level14 at 0 to 3, so the fifth call is the one that closes the level.
    if (level14 >= kRounds) {
        if (!Level14Apples.empty() && Level14Apples[0]) {
            // Hiding the parent takes all its apples along. The list has been shuffled, so entry 0
            // may be any apple, and they should therefore share one parent.
            if (const Ref<Transform> tree = Level14Apples[0]->GetTransform().Parent()) tree->SetActive(false);
        }
        for (const auto& part : {BirdBody, BirdThought, BirdWing, level14Sprite}) {
            if (part) part->SetActive(false);
        }
        if (completed) completed->SetActive(true);
        StartRoutine(ShiftSceneAsync());
    }
    // Slot 0 takes the index of every call, which bars the next call from drawing it again.
    if (!level14colors.empty()) level14colors[0] = std::to_string(index);
    for (const auto& part : {BirdBody, BirdWing, BirdThought}) SetColour(part, colour);
    // The loop gives the bird's colour to the first three entries, so shuffling decides which
    // apples on the tree those are.
    QY::Functions::ListUtility::Shuffle(Level14Apples);
    for (size_t i = 0; i < Level14Apples.size(); ++i) {
        const Ref<SceneObject>& apple = Level14Apples[i];
        if (!apple) continue;
        if (static_cast<int>(i) < kOwnColourApples) {
            SetColour(apple, colour);
            ++level14Counter;
        } else {
            // This draw may hit the bird's index too, so the count can go above three: with index
            // 4 and draws of 4, 7 and 4 it ends at five.
            const int drawn = Random::Index(birdgamecolors.size());
            SetColour(apple, birdgamecolors[drawn]);
            if (drawn == index) ++level14Counter;
        }
        if (!apple->ActiveSelf()) apple->SetActive(true);
    }
    // level14 keeps rising with every call and can pass the end of the list, hence the check.
    if (level14 >= 0 && level14 < static_cast<int>(level14colors.size()))
        level14colors[level14] = std::to_string(index);
    ++level14;
}

void Handler::ShiftScene() { StartRoutine(ShiftSceneAsync()); }

Routine Handler::ShiftSceneAsync() {
    co_await Seconds(gameOverDuration);
    // The manager is looked up after the wait, so one that has gone in the meantime is not used;
    // without one nothing loads.
    if (const Ref<QY::ScenesManager> scenes = QY::ScenesManager::Instance())
        scenes->FadeAndLoadScene(Cognara::Constants::ScenesName::SelectionMenu, true, false, true, true);
}
