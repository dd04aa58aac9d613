/*
 * Drops the cut pieces in one of two ways, both working on the renderers gathered by
 * AssignSpriteRends. FallSlices gives them physics bodies, and Update then watches until they come
 * to rest. FallSlicesWithTween makes each piece hop to a random spot and counts the landings, and
 * the last one moves all pieces to their new parent and layer. Either way onSlicesPlaced reports
 * the end.
 */
#include "worlds/simmerly/recipe_steps/simmerly_cutted_ingredient.h"

#include "engine/math/random.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tweens.h"
#include "worlds/simmerly/kitchen_objects/simmerly_behaviour_tools.h"

using namespace Engine;

namespace SIMMERLY {
namespace {

constexpr Vec2 kLandingX{-2, 2};  ///< about the fall placement, world units
constexpr Vec2 kLandingY{-1, 0.2f};
// A piece slower than this in both directions has come to rest. The bounds are not alike on purpose: a piece that
// slides on slowly to the right or up is let be.
constexpr float kRestBelow = -0.1f;
constexpr float kRestAbove = 0.12f;

// The lower bound also rules out falling pieces: (0.11, 0) is at rest, while (-0.11, 0) and (0,
// -5) are not.
bool AtRest(Vec2 velocity) {
    return velocity.x > kRestBelow && velocity.x < kRestAbove && velocity.y > kRestBelow && velocity.y < kRestAbove;
}

}  // namespace

void SimmerlyCuttedIngredient::Describe(Type<SimmerlyCuttedIngredient>& type) {
    using Self = SimmerlyCuttedIngredient;
    type.Field("spriteRendsParent", &Self::spriteRendsParent);
    type.Field("parentAfterFall", &Self::parentAfterFall);
    type.Field("zOrderAfterFall", &Self::zOrderAfterFall);
    type.Field("layerAfterFall", &Self::layerAfterFall);
    type.Field("minForce", &Self::minForce);
    type.Field("maxForce", &Self::maxForce);
    type.Field("maxDistance", &Self::maxDistance);
    type.Field("delay", &Self::delay);
    type.Field("time", &Self::time);
    type.Field("ease", &Self::ease);
    type.Field("_fallPlacement", &Self::_fallPlacement);
    type.Field("onSlicesPlaced", &Self::onSlicesPlaced);
    type.Operation("FallSlices", &Self::FallSlices);
    type.Operation("FallSlicesWithTween", &Self::FallSlicesWithTween);
    type.Operation("PlaceSliceInFallTransform", &Self::PlaceSliceInFallTransform);
    type.Operation("FadeOutSlices", &Self::FadeOutSlices);
}
ENGINE_REGISTER(SimmerlyCuttedIngredient);

// Children without a renderer and pieces already listed are skipped; a duplicate would be given
// two hops and be counted twice.
void SimmerlyCuttedIngredient::AddSpriteRendererToList(Ref<SpriteRenderer> sr) {
    if (sr && std::ranges::find(m_spriteRends, sr) == m_spriteRends.end()) m_spriteRends.push_back(std::move(sr));
}

// Gathers direct children only, and once: after a success, children added later are not picked up,
// while a failed search is tried again on the next call. A missing parentAfterFall is logged but
// does not stop the fall, since the code that uses it tests for it.
bool SimmerlyCuttedIngredient::AssignSpriteRends() {
    if (ingredientsAssigned) return true;
    if (!parentAfterFall.Transform()) Log::Error("No parent assigned for falling ingredients ({})", Path());
    const Transform& parent = spriteRendsParent ? *spriteRendsParent : GetTransform();
    for (const Ref<Transform>& child : parent.Children())
        AddSpriteRendererToList(child->GetComponent<SpriteRenderer>());
    if (m_spriteRends.empty()) {
        Log::Error("No rends found!! ({})", Path());
        return false;
    }
    return ingredientsAssigned = true;
}

void SimmerlyCuttedIngredient::FallSlices() {
    if (!AssignSpriteRends()) return;
    for (size_t i = m_spriteRends.size(); i-- > 0;) {
        if (!m_spriteRends[i]) continue;
        const Ref<RigidBody> body = m_spriteRends[i]->GetOrAddComponent<RigidBody>();
        m_spriteRends[i]->GetOrAddComponent<BoxCollider>();
        body->SetSimulated(true);
        // A filled slicesRb is what sets Update's check going.
        slicesRb.push_back(body);
    }
}

void SimmerlyCuttedIngredient::FallSlicesWithTween() {
    if (!AssignSpriteRends() || !_fallPlacement) return;
    Sequence hops = Tweens::NewSequence(this);
    // Set to the full number before the hops are made; pieces that are gone are taken off in the
    // loop, so the count reaches 0 with the last real landing.
    currentSlicedTweened = int(m_spriteRends.size());
    for (size_t i = m_spriteRends.size(); i-- > 0;) {
        if (!m_spriteRends[i]) {
            --currentSlicedTweened;
            continue;
        }
        Transform& piece = m_spriteRends[i]->GetTransform();
        const Vec3 base = _fallPlacement->Position();
        const Vec3 to{base.x + Random::Range(kLandingX), base.y + Random::Range(kLandingY), 0};
        // Farther pieces hop higher, up to maxDistance: with forces from 1 to 3, a piece at half
        // that distance gets 2, and one at or beyond it gets 3.
        const float reach = std::clamp(Distance(piece.Position(), to) / maxDistance, 0.f, 1.f);
        const float power = minForce + (maxForce - minForce) * reach;
        // The start depends on the index, not on the loop's order, so piece 0 leaves first and,
        // with a delay of 0.1, piece 3 leaves 0.3 s later. Counting the landings means that no
        // single hop has to be known as the last.
        hops.Insert(delay * float(i), Tweens::Jump(&piece, to, power, 1, time).Easing(ease).OnComplete(this, [this] {
            if (--currentSlicedTweened > 0) return;
            PlaceSliceInFallTransform();
            onSlicesPlaced.Invoke();
        }));
    }
}

// Works only on pieces already gathered. Without a parent they stay where they are in the
// hierarchy but still get the new layer and order.
void SimmerlyCuttedIngredient::PlaceSliceInFallTransform() {
    const Ref<Transform> parent = parentAfterFall.Transform();
    for (const Ref<SpriteRenderer>& piece : m_spriteRends) {
        if (!piece) continue;
        if (parent) piece->GetTransform().SetParent(parent);
        SimmerlyBehaviourTools::SetSortingLayerID(*piece, layerAfterFall);
        SimmerlyBehaviourTools::SetZOrder(*piece, zOrderAfterFall);
    }
}

void SimmerlyCuttedIngredient::FadeOutSlices(float fade) {
    for (const Ref<SpriteRenderer>& piece : m_spriteRends) {
        // With a duration of 0 there is no gradual change; fade is the alpha to reach, so 1 brings
        // the pieces back.
        if (piece) Tweens::Fade(piece, fade, 0);
    }
}

void SimmerlyCuttedIngredient::Update() {
    if (!ingredientsAssigned || slicesRb.empty()) return;
    // Bodies that have only just been released have hardly any speed yet and would pass for pieces
    // at rest, so some frames go by first.
    if (countFrames < maxFramesBeforeCheck) {
        ++countFrames;
        return;
    }
    const Ref<Transform> parent = parentAfterFall.Transform();
    Vec2 velocity{0};
    for (size_t i = slicesRb.size(); i-- > 0;) {
        const Ref<RigidBody>& body = slicesRb[i];
        if (!body) continue;
        const Vec2 own = body->Velocity();
        if (own.x != 0 && own.y != 0) velocity = own;
        // One piece still on the move is enough to end this frame's check; the rest are looked at
        // again in the next.
        if (!AtRest(velocity)) break;
        body->SetVelocity({0, 0});
        if (parent) body->GetTransform().SetParent(parent);
    }
    // A piece stopped in this pass at (0.05, 0.05) leaves that speed in velocity, so the event
    // waits for a later pass that finds none.
    if (velocity == Vec2(0)) onSlicesPlaced.Invoke();
}

}  // namespace SIMMERLY
