/*
 * Runs the level in which six to nine items are dragged into a box and counted. The controller
 * shows a random group and gives each item a slot; the item's script then glides there by itself
 * and handles its own drops. The two sides share the controller's counts: a good drop raises
 * CurrentGoodMoveCount, and the landing compares it with CurrentItemsDisplayedCount to go on or to
 * end the level. The tutorial is switched off by a good drop and on again after a landing or a
 * failed drop's return.
 */
#include "worlds/cognara/levels/level11_controller.h"

#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "framework/utilities/math.h"
#include "framework/utilities/particle_lifetime_events.h"

using namespace Engine;

namespace Cognara {
namespace {

constexpr int kFewestItems = 6, kMostItems = 9;
constexpr float kEntryDelay = 1, kEntrySeconds = 1;
constexpr float kHopHeight = 0.3f, kHopSeconds = 0.7f;
constexpr float kEndingDelay = 1.5f;
constexpr float kBackSeconds = 0.25f, kScaleBackSeconds = 0.1f, kShakeSeconds = 0.5f, kShakeDegrees = 20;

}  // namespace

void Level11Controller::Describe(Type<Level11Controller>& type) {
    using Self = Level11Controller;
    type.Base<BaseLevelController>();
    type.Field("enableTutorial", &Self::enableTutorial);
    type.Field("signText", &Self::signText);
    type.Field("draggableItemsParent", &Self::draggableItemsParent).Required();
    type.Field("outOfScreenParent", &Self::outOfScreenParent).Required();
    type.Field("slotsParent", &Self::slotsParent);
    type.Field("CurrentItemsDisplayedCount", &Self::CurrentItemsDisplayedCount);
    type.Field("CurrentGoodMoveCount", &Self::CurrentGoodMoveCount);
}
ENGINE_REGISTER(Level11Controller);

void Level11Controller::StartNewGame() {
    // The upper bound is left out, hence the + 1 to reach nine. This is also the number of good
    // drops that ends the level, so each group needs at least nine items to be ready for the
    // highest draw.
    CurrentItemsDisplayedCount = Random::Range(kFewestItems, kMostItems + 1);
    Transform& groups = draggableItemsParent->GetTransform();
    if (groups.ChildCount() == 0) return;
    const Ref<Transform> group = groups.Child(Random::Index(groups.ChildCount()));
    group->SetActive(true);
    for (int i = 0; i < CurrentItemsDisplayedCount && i < group->ChildCount(); ++i) {
        const Ref<Transform> item = group->Child(i);
        // Only x and y come from the parking place; the item keeps its own z, and with it its
        // depth among the others.
        item->SetPosition(Vec3(Vec2(outOfScreenParent->Position()), item->Position().z));
        item->SetActive(true);
        const auto script = item->GetComponent<Level11Script>();
        if (!script) {
            Log::Error("no component in element {}", item->Name());
            continue;
        }
        if (!slotsParent || i >= slotsParent->ChildCount()) {
            Log::Error("slotsParent not assigned or without enough children");
            // Later items would have no slot either, so the loop ends here, whereas a missing
            // script above costs only that one item its slot.
            break;
        }
        // The item is already active at this point, but GoToStart waits a second before it reads
        // the slot.
        script->targetTween = slotsParent->Child(i);
    }
    CognaraDraggableItem::Raise(enableTutorial);
}

void Level11Script::Describe(Type<Level11Script>& type) {
    using Self = Level11Script;
    type.Base<CognaraDraggableItem>();
    type.Field("handler", &Self::handler).Required();
    type.Field("dragArea", &Self::dragArea).Required();
    type.Field("targetTween", &Self::targetTween);
    type.Field("dragScale", &Self::dragScale);
    type.Field("check", &Self::check);
}
ENGINE_REGISTER(Level11Script);

// The slot counts as the start even while the item is still on its way there; without a slot it is
// wherever the item is now.
Vec3 Level11Script::GetStartPosition() { return targetTween ? targetTween->Position() : GetTransform().Position(); }
Vec3 Level11Script::GetTarget() { return dragArea ? dragArea->GetTransform().Position() : Vec3(0); }

void Level11Script::OnEnable() {
    CognaraDraggableItem::OnEnable();
    GetLowestZPosition();
}

void Level11Script::OnDisable() {
    // Once in the box it has left the bump already.
    if (LongPressGesture) RemoveListeners();
}

void Level11Script::OnStart() {
    MakeRecognizer(0);
    Parent = GetTransform().Parent();
    spriteRenderer = GetComponent<SpriteRenderer>();
    if (spriteRenderer) startSortOrder = spriteRenderer->order;
    if (!IsBalloonLike()) StartRoutine(GoToStart());
    LaunchBumpAnimation();
}

Routine Level11Script::GoToStart() {
    co_await Seconds(kEntryDelay);
    // Tested after the wait, since the controller sets the slot only after it has shown the item.
    if (!targetTween) co_return;
    Tweens::Move(GetTransform(), Vec3(Vec2(targetTween->Position()), GetTransform().Position().z), kEntrySeconds)
        .Easing(Ease::OutBack);
}

// Taken anew for each drag. ReturnAfterFailedDrop uses its z, and the whole of it when there is no
// slot.
void Level11Script::OnBegan() { m_initialPosition = GetTransform().Position(); }

void Level11Script::OnDropSucceeded() {
    Level11Controller& level = *handler;
    RemoveListeners();
    ForceOggSounds();
    // Lets an item count only once, even if a second drop is reported for it.
    if (!check) {
        Raise(disableTutorial);
        // Counted at the drop and not at the landing, so the sign below shows the new number while
        // the item is still in the air.
        ++level.CurrentGoodMoveCount;
        check = true;
        Transform& self = GetTransform();
        const Vec3 landing =
            spriteRenderer ? QY::Functions::Math::GetZFromViewPort(self.Position(), *spriteRenderer) : self.Position();
        const SoundString jump = level.jumpSound, unscale = level.unscaleSound;
        Tweens::Jump(self, landing, kHopHeight, 1, kHopSeconds).Easing(Ease::InBack).OnComplete(this, [jump] {
            jump.Play();
        });
        // Runs beside the jump for the same 0.7 s, and its end stands for the landing: the reward
        // and the choice of what comes next hang on it.
        Tweens::RotateBy(self, Vec3(0, 0, RandomTurn()), kHopSeconds)
            .OnStart(this, [unscale] { unscale.Play(); })
            .OnComplete(this, [this] {
                Level11Controller& level = *handler;
                RemoveMovingItem();
                if (const Ref<Transform> holder = GetTransform().Child(0)) {
                    // The particle system is looked for on the first child only, and an item
                    // without one lands all the same.
                    if (const auto particles = holder->GetComponent<ParticleSystem>()) {
                        GetOrAddComponent<QY::ParticleLifetimeEvents>()->SetParticleSystem(particles);
                        if (!particles->IsPlaying()) particles->Play();
                    }
                }
                level.rewardSound.Play();
                // With seven items, landings at a count of 1 to 6 bring the tutorial back, and 7
                // starts the ending.
                if (level.CurrentGoodMoveCount < level.CurrentItemsDisplayedCount) {
                    Raise(level.enableTutorial);
                } else {
                    PlayRewardTweenOnAllItems(GetTransform().Parent());
                    level.PlayEnding(kEndingDelay);
                }
                LaunchBumpAnimationOnAll();
            });
    }
    GetTransform().SetLocalScale(m_startScale);
    if (level.signText) level.signText->SetText(std::to_string(level.CurrentGoodMoveCount));
    EndBumpAnimation();
}

void Level11Script::ReturnAfterFailedDrop() {
    RemoveMovingItem();
    Transform& self = GetTransform();
    // Stops whatever still moves the item, such as the glide to its slot, which would otherwise
    // pull against the way back.
    Tweens::Kill(self);
    // Home is the slot's x and y with the z from before the drag, so a drag begun during the glide
    // still ends on the slot.
    const Vec3 home = targetTween ? Vec3(Vec2(targetTween->Position()), m_initialPosition.z) : m_initialPosition;
    const SoundString fail = handler->failSound;
    Sequence back = Tweens::NewSequence(this);
    back.Append(Tweens::Move(self, home, kBackSeconds).OnStart(this, [fail] { fail.Play(); }));
    back.Append(Tweens::Scale(self, m_startScale, kScaleBackSeconds));
    back.Append(Tweens::ShakeRotation(self, Vec3(0, 0, kShakeDegrees), kShakeSeconds));
    // The steps run one after another, so this comes after 0.25 + 0.1 + 0.5 = 0.85 s; until then
    // the tutorial stays as it was.
    back.OnComplete(this, [this] {
        GetTransform().SetLocalScale(m_startScale);
        Raise(enableTutorial);
        LaunchBumpAnimationOnAll();
    });
}

}  // namespace Cognara
