#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/event.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"
#include "worlds/marisel/minigames/kitchen/minigame_simmerly_analytics.h"
#include "worlds/marisel/minigames/kitchen/thought_number.h"

namespace Engine {
class Button;
class ParticleSystem;
class SpriteRenderer;
class VectorRenderer;
}  // namespace Engine

namespace FX {
class Explosion;
}
namespace QY::Modular {
class StringVariable;
}
class FollowBezierCurveDefault;

namespace WX {

/// How many of one ingredient are in a pot in the present game.
struct IngredientsCountAndName {
    static void Describe(Engine::Type<IngredientsCountAndName>& type);

    std::string name;
    int number = 0;
};

/// What both kitchens are set up with in their scenes, under the same names, and the state of a game that both keep.
/// Which of the objects a scene must give differs between the two, so `chef`, `middlePointPositions` and the soup's
/// layers are described by each kitchen itself.
class KitchenFields {
public:
    static constexpr char kSound[] = "minigames/simmerly/minigame_simmerly";

    template <class Self>
    static void DescribeShared(Engine::Type<Self>& type) {
        type.Field("ingredientsFinalPosition", &Self::ingredientsFinalPosition).Required();
        type.Field("thinkingBubblesParent", &Self::thinkingBubblesParent).Required();
        type.Field("chefNumberSprite", &Self::chefNumberSprite).Required();
        type.Field("numberResources", &Self::numberResources);
        type.Field("particles_IngredientEntered", &Self::particles_IngredientEntered);
        type.Field("particlesFinalSmy", &Self::particlesFinalSmy);
        type.Field("resetButton", &Self::resetButton);
        type.Field("finger", &Self::finger);
        type.Field("bezierFollower", &Self::bezierFollower);
        type.Field("soupLateralNumbersParent", &Self::soupLateralNumbersParent);
        type.Field("startSoupOffsetYValue", &Self::startSoupOffsetYValue);
        type.Field("targetSoupOffsetYValue", &Self::targetSoupOffsetYValue);
        type.Field("insideIngredientUpTweenTime", &Self::insideIngredientUpTweenTime);
        type.Field("minMaxNumberOfIngredients", &Self::minMaxNumberOfIngredients);
        type.Field("currentNumberOfIngredients", &Self::currentNumberOfIngredients);
        type.Field("currentTargetNumberOfIngredients", &Self::currentTargetNumberOfIngredients);
        type.Field("showTutorialTime", &Self::showTutorialTime);
        type.Field("soundCauldronRattle", &Self::soundCauldronRattle);
        type.Field("soundCauldronRattleEnd", &Self::soundCauldronRattleEnd);
        type.Field("soundIngredientFalling", &Self::soundIngredientFalling);
        type.Field("soundsSplash", &Self::soundsSplash);
        type.Field("soundIngredientPlacingToPot", &Self::soundIngredientPlacingToPot);
        type.Field("soundsBubbles", &Self::soundsBubbles);
        type.Field("soundCrabEating", &Self::soundCrabEating);
        type.Field("soundThinkingBubbles", &Self::soundThinkingBubbles);
        type.Field("OnNewGameStarted", &Self::OnNewGameStarted);
        type.Field("OnGameFinished", &Self::OnGameFinished);
        type.Field("levelIdAnalytic", &Self::levelIdAnalytic);
    }

    const std::vector<IngredientsCountAndName>& IngredientsInSoup() const { return m_ingredientsInSoup; }
    bool InEnding() const { return m_inEnding; }
    bool IsDragging() const { return m_spawnedIngredientGO != nullptr; }

    Engine::Ref<Engine::Transform> ingredientsFinalPosition;           ///< inside the pot
    std::vector<Engine::Ref<Engine::Transform>> middlePointPositions;  ///< above the pot
    Engine::Ref<Engine::Transform> chef;                               ///< with the cook's collider
    Engine::Ref<Engine::Transform> thinkingBubblesParent;
    Engine::Ref<Engine::VectorRenderer> chefNumberSprite;
    std::vector<std::string> numberResources;  ///< by the number itself
    Engine::Ref<Engine::ParticleSystem> particles_IngredientEntered;
    Engine::Ref<FX::Explosion> particlesFinalSmy;
    Engine::Ref<Engine::Button> resetButton;
    Engine::Ref<Engine::SpriteRenderer> finger;
    Engine::Ref<FollowBezierCurveDefault> bezierFollower;
    Engine::Ref<Engine::Transform> soupMaterialsParent;                                   ///< the layers of soup
    std::vector<Engine::Ref<Engine::Transform>> soupMaterialsPositionsAndScalesByNumber;  ///< from the fewest up
    Engine::Ref<Engine::Transform> soupLateralNumbersParent;
    float startSoupOffsetYValue = 1;
    float targetSoupOffsetYValue = -10;
    float insideIngredientUpTweenTime = 1;  ///< seconds
    Engine::Vec2 minMaxNumberOfIngredients{3, 7};
    int currentNumberOfIngredients = 0;
    int currentTargetNumberOfIngredients = 3;
    float showTutorialTime = 3;  ///< idle seconds
    std::string soundCauldronRattle = kSound;
    std::string soundCauldronRattleEnd = kSound;
    std::string soundIngredientFalling = kSound;
    std::vector<std::string> soundsSplash{kSound};
    std::string soundIngredientPlacingToPot = kSound;
    std::vector<std::string> soundsBubbles{kSound};
    std::string soundCrabEating = kSound;
    std::vector<std::string> soundThinkingBubbles{3, kSound};
    Engine::Event<> OnNewGameStarted;
    Engine::Event<> OnGameFinished;
    Engine::AssetRef<QY::Modular::StringVariable> levelIdAnalytic;

protected:
    ~KitchenFields() = default;

    bool m_inEnding = false;
    int m_receiptNumber = 3;  ///< what the next game asks for
    Engine::Ref<Engine::SceneObject> m_spawnedIngredientGO;
    std::vector<IngredientsCountAndName> m_ingredientsInSoup;
    ThoughtNumber m_thought;
    bool m_firstClick = true;
    float m_ingredientSpawnedTimer = 0;
    float m_tutorialTimer = 0;
    Engine::Vec3 m_simmerlyPotStartPosition{0};
    Engine::Vec3 m_startingPotScale{1};
    int m_simmerlyPotStartOrderInLayer = 0;
    Engine::SortingLayer m_simmerlyPotStartSortingLayer = Engine::SortingLayer::Default;
    int m_numberOfRounds = 0;
    float m_sceneTime = 0;
};

/// The game both kitchens play, whatever their pot and cook look like: icons on a shelf are picked by a finger and
/// give an instance from their pool, which is dragged, then flies into the pot and fills a layer of soup, goes to the
/// cook, or falls away; a full pot is judged by how many of each went in.
namespace Kitchen {

using Placed = MinigameSimmerlyAnalytics::IngredientPlaced;

/// A whole number from a kitchen's float setting: the nearest, halves to even.
int Nearest(float value);
std::string LevelName(const Engine::AssetRef<QY::Modular::StringVariable>& levelId);

/// What a finger at `worldPos` touches, in the cast's order.
std::vector<Engine::PhysicsHit> TouchedAt(Engine::Vec3 worldPos);
/// The hit's distance from the centre of what it hit; the pick prefers hits near a centre.
float OffCentre(const Engine::PhysicsHit& hit);

/// The item of the shelf that the hits pick. The hits are visited in their order, and one counts only when it is
/// nearer the centre of what it hit than every hit before it: the first of those on an item's icon wins.
template <class Item>
Item* PickFromShelf(const std::vector<Engine::PhysicsHit>& hits, std::vector<Item>& shelf) {
    constexpr float kFarestPick = 100;  // world units
    float best = kFarestPick;
    for (const Engine::PhysicsHit& hit : hits) {
        if (!hit) continue;
        const float distance = OffCentre(hit);
        if (distance >= best) continue;
        best = distance;
        const Engine::Transform* icon = &hit.collider->GetTransform();
        const auto chosen = std::ranges::find_if(shelf, [icon](const Item& item) { return item.transform == icon; });
        if (chosen != shelf.end()) return &*chosen;
    }
    return nullptr;
}

/// The icon asks to be picked, growing and shrinking back for as long as the scene runs or until the first pick.
void PulseIcon(Engine::Transform& icon);
void StopIconPulse(Engine::Transform& icon);
template <class Item>
void StopIconPulses(const std::vector<Item>& shelf) {
    for (const Item& item : shelf) StopIconPulse(*item.transform);
}
/// The cook's number rocks from one side to the other for the whole scene.
void RockNumber(Engine::VectorRenderer& number);

/// An instance from the pool takes the icon's place, in front of everything and carried, not falling, and grows by
/// `grow`; the icon vanishes and grows back. None when the pool gives none.
Engine::Ref<Engine::SceneObject> TakeFromShelf(const Engine::AssetRef<Engine::Template>& ingredientTemplate,
                                               Engine::Transform& icon, float grow);
/// While an ingredient is out of the shelf the pot beckons, until `StillPot` puts it back to `scale`.
void PulsePot(Engine::Transform& pot, Engine::Vec3 scale);
void StillPot(Engine::Transform& pot, Engine::Vec3 scale);

/// Where an ingredient let go at `at` goes: the first of the pot and the cook that it lies on.
Placed DropTarget(Engine::Vec3 at, const Engine::Transform* pot, const Engine::Transform* cook);

/// One more ingredient is on its way into the pot: the analytics close this placing and open the next.
void CountPlacing(int& placed);
/// One of the points above the pot, or the pot's inside when there are none.
Engine::Vec3 AboveThePot(const std::vector<Engine::Ref<Engine::Transform>>& middles, const Engine::Transform& inside);
/// The instance flies by `above` into the pot, spinning, and `arrived` is called as it lands.
void FlyIntoPot(Engine::Behaviour& owner, Engine::Transform& instance, Engine::Vec3 above,
                const Engine::Transform& inside, std::function<void()> arrived);
/// The pot takes an ingredient: bubbles, a splash a moment later, and a rattle.
void Splash(const std::vector<std::string>& bubbles, const std::vector<std::string>& splashes,
            const std::string& rattle);
/// Layer `slot` of the soup takes the ingredient's material, shows and rises.
void FillLayer(const Engine::Ref<Engine::Transform>& layers, int slot,
               const Engine::AssetRef<Engine::Material>& material, float fromOffset, float toOffset, float seconds);
/// The pot shakes as it swallows, with its particles when it has them.
void ShakePot(Engine::Transform& pot, const Engine::Ref<Engine::ParticleSystem>& particles);

/// The instance is done with (in the pot, or eaten): it goes behind again, and back to its pool a moment later.
void Consume(Engine::Behaviour& owner, Engine::Ref<Engine::SceneObject>& held);
/// Let go over nothing, the held instance falls away as the finger threw it; another may be picked at once.
void Fall(Engine::Behaviour& owner, Engine::Ref<Engine::SceneObject>& held, const std::string& sound,
          float velocityXScreen, float velocityYScreen);
/// Returns the instance to its pool after `seconds`, standing still; `held` lets go of it when it is the one held.
Engine::Routine ReturnToPool(Engine::Ref<Engine::SceneObject> instance, float seconds,
                             Engine::Ref<Engine::SceneObject>& held);

/// What a full pot makes: the most frequent ingredient (a tie goes to the later), the second (the first when no
/// other is in), and every other present, from the last, for the decoration: the first twice when there is none.
struct Judging {
    int first = -1;
    int second = -1;
    std::vector<int> pattern;
};
Judging Judge(const std::vector<IngredientsCountAndName>& counts);
template <class Item>
std::vector<const Item*> ItemsAt(const std::vector<int>& indices, const std::vector<Item>& shelf) {
    std::vector<const Item*> items;
    for (const int i : indices) items.push_back(&shelf[i]);
    return items;
}

/// The analytics and counts of a new game asking for `target`.
void StartCounting(const std::string& level, int target, int& placed, std::vector<IngredientsCountAndName>& counts);
/// The number the game after one asking for `asked` asks for: one more, and round again after the most.
int NextAsked(int asked, Engine::Vec2 fewestAndMost);
/// Whether the idle hand is due: it counts idle time while it is hidden and the child is neither dragging nor
/// waiting for the end.
bool HandIsDue(const Engine::Ref<Engine::SpriteRenderer>& finger, bool busy, float& idleSeconds, float dueAfter);
void ShowHand(FollowBezierCurveDefault& follower, Engine::SpriteRenderer& finger);
/// As the scene goes: how many games were played in how long.
void ReportRounds(const std::string& level, int rounds, float seconds);

}  // namespace Kitchen
}  // namespace WX
