#include "worlds/zephyro/menus_and_minigames/starvane/hints/minigames_tuto.h"

#include "engine/math/random.h"
#include "engine/tween/tweens.h"

using namespace Engine;

namespace starvane_MinigamesTuto {

void MinigamesTuto::Describe(Type<MinigamesTuto>& type) {
    using Self = MinigamesTuto;
    type.Field("spriteRenderer", &Self::spriteRenderer).Required();
    type.Field("trail", &Self::trail);
    type.Field("extraPosition", &Self::extraPosition);
    type.Field("fingersSprite", &Self::fingersSprite);
    type.Operation("Remove", &Self::Remove);
}
ENGINE_REGISTER(MinigamesTuto);

void MinigamesTuto::Wake() {
    HideRenderer();
    SetTrailEmitting(false);
}

void MinigamesTuto::Start() {
    if (fingersSprite.empty()) return;
    // The last picture is only drawn when it is the only one.
    const size_t choices = fingersSprite.size() == 1 ? 1 : fingersSprite.size() - 1;
    spriteRenderer->SetSprite(fingersSprite[Random::Index(choices)]);
}

void MinigamesTuto::HideRenderer() {
    if (spriteRenderer) spriteRenderer->SetAlpha(0);
}

void MinigamesTuto::SetTrailEmitting(bool emitting) {
    if (trail) trail->emitting = emitting;
}

void MinigamesTuto::Remove() {
    sequence.Kill();
    SetTrailEmitting(false);
    Tweens::Kill(spriteRenderer);
    Tweens::Fade(spriteRenderer, 0, kRemoveSeconds).OnComplete(this, [this] { HideRenderer(); });
}

void MinigamesClassicDragTuto::Describe(Type<MinigamesClassicDragTuto>& type) {
    using Self = MinigamesClassicDragTuto;
    type.Base<MinigamesTuto>();
    type.Field("timeToFadeIn", &Self::timeToFadeIn);
    type.Field("timeToFadeOut", &Self::timeToFadeOut);
    type.Field("timeToMove", &Self::timeToMove);
    type.Field("_timeBeforeReappear", &Self::_timeBeforeReappear);
}
ENGINE_REGISTER(MinigamesClassicDragTuto);

void MinigamesClassicDragTuto::Init(Vec3 from, Vec3 to) {
    sequence.Kill();
    Tweens::Kill(spriteRenderer);
    pos1 = from + extraPosition;
    pos2 = to + extraPosition;
    GetTransform().SetPosition(from);
    LoopTuto();
}

void MinigamesClassicDragTuto::LoopTuto() {
    sequence.Kill();
    sequence =
        Tweens::NewSequence(this)
            .Append(Tweens::Fade(spriteRenderer, 1, timeToFadeIn).OnStart(this, [this] { SetTrailEmitting(true); }))
            .Join(Tweens::Move(this, pos2, timeToMove).OnComplete(this, [this] { SetTrailEmitting(false); }))
            .Insert(timeToMove, Tweens::Fade(spriteRenderer, 0, timeToFadeOut))
            .Append(Tweens::Move(this, pos1, kBackToStartSeconds).OnComplete(this, [this] { SetTrailEmitting(true); }));
    sequence.Loops(kForever);
}

void MinigameConstellationsTuto::Describe(Type<MinigameConstellationsTuto>& type) {
    type.Base<MinigamesClassicDragTuto>();
}
ENGINE_REGISTER(MinigameConstellationsTuto);

}  // namespace starvane_MinigamesTuto
