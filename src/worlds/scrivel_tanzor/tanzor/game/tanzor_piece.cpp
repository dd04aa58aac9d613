/*
 * Holds what the pieces of all modes do alike: they wear the world's picture material, shrink to
 * their deck size and measure how far they are from home. The picture has to be on the shared
 * material before a piece wakes, which is why the controller sets the texture before it loads the
 * template.
 */
#include "worlds/scrivel_tanzor/tanzor/game/tanzor_piece.h"

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "worlds/scrivel_tanzor/tanzor/game_manager_app_tanzor.h"

using namespace Engine;

namespace VBTANZOR {
namespace {

/// Gives the renderer that now has the world's material, if any has.
Ref<MeshRenderer> UsePictureMaterial(const Component& component) {
    const auto manager = Managers::GameManagerAppTanzor::Instance();
    const auto renderer = component.GetComponent<MeshRenderer>();
    if (!renderer || !manager || !manager->TanzorMaterial) return nullptr;
    renderer->material = manager->TanzorMaterial;
    return renderer;
}

}  // namespace

void TanzorPieceBehaviourBase::Describe(Type<TanzorPieceBehaviourBase>& type) {
    using Self = TanzorPieceBehaviourBase;
    type.Field("allowTouch", &Self::allowTouch);
    type.Field("distanceToConsiderInPosition", &Self::distanceToConsiderInPosition);
    type.Field("onSelectedSound", &Self::onSelectedSound);
    type.Field("onPlacedSound", &Self::onPlacedSound);
    type.Field("onBadlyPlacedSound", &Self::onBadlyPlacedSound);
}

void TanzorPieceBehaviourBase::Wake() {
    // Each piece has its own material after this, so changes to one piece's material leave the
    // others alone.
    if (const auto renderer = UsePictureMaterial(*this)) renderer->OwnMaterial();
}

void TanzorPieceBehaviourBase::SetSmall() {
    // A scale tween still running would overwrite the size set below.
    Tweens::Kill(GetTransform());
    GetTransform().SetLocalScale(piece.startScale);
    m_isSmall = true;
}

bool TanzorPieceBehaviourBase::IsNearTarget(Vec2 localPosition) const {
    // Compares in x and y only, and the limit itself is outside. With a limit of 1, an offset of
    // (0.6, 0.7) is about 0.92 away and counts as home.
    return Distance(localPosition, Vec2(piece.targetLocalPosition)) < distanceToConsiderInPosition;
}

void AssignTanzorTexture::Start() { UsePictureMaterial(*this); }

ENGINE_REGISTER(AssignTanzorTexture);
ENGINE_REGISTER(TanzorHidePieceWhenFinished);

}  // namespace VBTANZOR
