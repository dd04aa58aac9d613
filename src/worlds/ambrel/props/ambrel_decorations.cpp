/*
 * Gives decorations their entrances and their endless motions. Most of it is tweens set going in
 * Start, where an object's full pose is read, the object is put into its starting pose, and a
 * tween leads it back. AmbrelRotateChildren instead sets its children's poses every frame, from
 * the time passed and the poses recorded in Start. Where several children are moved, a child's
 * index becomes its delay or phase, so child order decides who leads. AmbrelStarsController has
 * two stages, with its idle loops held back until the last entrance is over.
 */
#include "worlds/ambrel/props/ambrel_decorations.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "framework/core/data_manager.h"

using namespace Engine;

namespace VBAMBREL {

void AmbrelInstantiatePizzaIngredient::Describe(Type<AmbrelInstantiatePizzaIngredient>& type) {
    using Self = AmbrelInstantiatePizzaIngredient;
    type.Field("animateOnStart", &Self::animateOnStart);
    type.Field("randomUnitCircle", &Self::randomUnitCircle);
    type.Field("startDistance", &Self::startDistance);
    type.Field("startTweenTime", &Self::startTweenTime);
    type.Field("spriteRend", &Self::spriteRend);
}
ENGINE_REGISTER(AmbrelInstantiatePizzaIngredient);

void AmbrelInstantiatePizzaIngredient::Start() {
    if (!spriteRend) spriteRend = GetComponentInChildren<SpriteRenderer>(Inactive::Include);
    // The whole object gets a random heading, even when there is no sprite to animate.
    GetTransform().SetEulerAngles({0, 0, static_cast<float>(QY::DataManager::GetRandomRange(0, 360))});
    if (!spriteRend) return;
    // With the default of 0.2, the resting place lies at most 0.2 from the parent's origin, in any
    // direction.
    const Vec2 rest = Random::InsideUnitCircle() * randomUnitCircle;
    Transform& sprite = spriteRend->GetTransform();
    if (!animateOnStart) {
        sprite.SetLocalPositionXY(rest);
        return;
    }
    sprite.SetLocalPosition(GetTransform().Right() * startDistance);
    spriteRend->color.a = 0;
    // The fade takes a third of the flight: with 0.5 seconds the sprite is opaque after about 0.17
    // and stays so while it lands.
    Tweens::Fade(spriteRend, 1, startTweenTime / 3).Easing(Ease::InOutSine);
    Tweens::MoveLocal(spriteRend, rest, startTweenTime).Easing(Ease::InOutSine);
    // The goal is one full turn past the present angle, say 390 from 30, so the spin ends facing
    // the way it began.
    Tweens::RotateLocal(spriteRend, Vec3{0, 0, sprite.LocalEulerAngles().z + 360}, startTweenTime,
                        Tweens::Turn::Beyond360);
}

void AmbrelRoadLineController::Describe(Type<AmbrelRoadLineController>& type) {
    type.Field("delay", &AmbrelRoadLineController::delay);
    type.Field("animationTime", &AmbrelRoadLineController::animationTime);
}
ENGINE_REGISTER(AmbrelRoadLineController);

void AmbrelRoadLineController::Start() {
    const Ref<SpriteRenderer> dash = GetComponentInChildren<SpriteRenderer>(Inactive::Include);
    if (!dash) return;
    // Read before the scale is zeroed, since it is the tween's goal. With the defaults the dash
    // stays hidden for 0.15 seconds and is full size at 0.4.
    const Vec3 full = dash->GetTransform().LocalScale();
    dash->GetTransform().SetLocalScale(0);
    Tweens::Scale(dash, full, animationTime).Easing(Ease::OutSine).Delay(delay);
}

void AmbrelRotateChildren::Describe(Type<AmbrelRotateChildren>& type) {
    using Self = AmbrelRotateChildren;
    type.Field("speed", &Self::speed);
    type.Field("changeScale", &Self::changeScale);
    type.Field("scaleSinAmplitude", &Self::scaleSinAmplitude);
    type.Field("scaleFrequency", &Self::scaleFrequency);
    type.Field("rotateSin", &Self::rotateSin);
    type.Field("sinRotationAmplitude", &Self::sinRotationAmplitude);
    type.Field("moveLocalY", &Self::moveLocalY);
    type.Field("sumY", &Self::sumY);
    type.Field("sumYFrequency", &Self::sumYFrequency);
}
ENGINE_REGISTER(AmbrelRotateChildren);

// Records each child's resting pose under its index. Update pairs children and poses by that index
// alone, so reordering the children later would give them each other's poses.
void AmbrelRotateChildren::Start() {
    m_createdAt = Time::SinceSceneLoad();
    m_starts.clear();
    for (const Ref<Transform>& child : GetTransform().Children()) {
        m_starts.push_back({child->LocalEulerAngles(), child->LocalScale(), child->LocalPosition().y});
    }
}

void AmbrelRotateChildren::Update() {
    const float t = Time::SinceSceneLoad() - m_createdAt;
    const std::vector<Ref<Transform>> children = GetTransform().Children();
    // Children added after Start have no recorded pose and are left alone; if some are gone, the
    // loop ends at the shorter list.
    for (size_t j = 0; j < children.size() && j < m_starts.size(); ++j) {
        Transform& child = *children[j];
        const float phase = static_cast<float>(j);
        Vec3 angles = child.LocalEulerAngles();
        if (rotateSin) {
            // The sway is measured from the recorded angles, so it never adds up: a rest angle of
            // 10 with an amplitude of 15 swings between -5 and 25. The plain spin below does add
            // up, scaled by the frame's time so that its speed doesn't depend on the frame rate.
            angles = m_starts[j].angles;
            angles.z += std::sin(t + phase) * sinRotationAmplitude;
        } else {
            angles.z += Time::Delta() * speed;
        }
        child.SetLocalEulerAngles(angles);
        // Dividing the index by 1.5 makes it a lead in seconds: child 3 moves 2 seconds ahead of
        // child 0, whatever the frequency.
        if (moveLocalY) child.SetLocalPositionY(m_starts[j].y + std::sin(sumYFrequency * (phase / 1.5f + t)) * sumY);
        if (changeScale) {
            const float sway = std::sin(phase + t * scaleFrequency) * scaleSinAmplitude;
            child.SetLocalScale({m_starts[j].scale.x + sway, m_starts[j].scale.y + sway, m_starts[j].scale.z});
        }
    }
}

void AmbrelStarsController::Describe(Type<AmbrelStarsController>& type) {
    using Self = AmbrelStarsController;
    type.Field("moveAtStart", &Self::moveAtStart);
    type.Field("startPosition", &Self::startPosition);
    type.Field("scaleAtStart", &Self::scaleAtStart);
    type.Field("startTweensTime", &Self::startTweensTime);
    type.Field("delayBetweenElements", &Self::delayBetweenElements);
    type.Field("moveLocalY", &Self::moveLocalY);
    type.Field("moveTime", &Self::moveTime);
    type.Field("moveYSumTargetvalue", &Self::moveYSumTargetvalue);
    type.Field("rotate", &Self::rotate);
    type.Field("rotationTweenTime", &Self::rotationTweenTime);
    type.Field("scale", &Self::scale);
    type.Field("scaleTime", &Self::scaleTime);
    type.Field("scaleSumTargetValue", &Self::scaleSumTargetValue);
}
ENGINE_REGISTER(AmbrelStarsController);

void AmbrelStarsController::Start() {
    const std::vector<Ref<Transform>> children = GetTransform().Children();
    for (size_t i = 0; i < children.size(); ++i) {
        const Ref<Transform>& child = children[i];
        const float delay = static_cast<float>(i) * delayBetweenElements;
        const bool last = i + 1 == children.size();
        // Ends up as the scale tween when both entrances are on. Both have the same length and
        // delay, so either one marks the child's arrival.
        Tween entrance;
        if (moveAtStart) {
            const Vec3 home = child->Position();
            child->SetPosition({startPosition, 0});
            entrance = Tweens::Move(child, home, startTweensTime).Easing(Ease::InOutSine).Delay(delay);
        }
        if (scaleAtStart) {
            const Vec3 full = child->LocalScale();
            child->SetLocalScale(0);
            entrance = Tweens::Scale(child, full, startTweensTime).Easing(Ease::InOutSine).Delay(delay);
        }
        // Turning needn't wait for the idle stage, as the entrances change only position and
        // scale.
        if (rotate) {
            Tweens::RotateLocal(child, Vec3{0, 0, child->LocalEulerAngles().z + 360}, rotationTweenTime,
                                Tweens::Turn::Beyond360)
                .Easing(Ease::Linear)
                .Loops(kForever)
                .Delay(delay);
        }
        // The last child has the longest delay, so its arrival ends the whole entrance: with five
        // children and the defaults, 0.4 + 0.5 = 0.9 seconds. Starting the idle loops sooner would
        // make them take a half-grown scale or a passing position as their base.
        if (last && entrance) entrance.OnComplete(this, [this] { StartIdleLoops(); });
    }
    // With no entrance there is no tween to wait for.
    if (!moveAtStart && !scaleAtStart) StartIdleLoops();
}

void AmbrelStarsController::StartIdleLoops() {
    if (m_idling) return;
    m_idling = true;
    const std::vector<Ref<Transform>> children = GetTransform().Children();
    for (size_t i = 0; i < children.size(); ++i) {
        const Ref<Transform>& child = children[i];
        const float delay = static_cast<float>(i) * delayBetweenElements;
        if (scale) {
            // The growth is added to the scale the entrance left: from 1 to 1.25 and back takes 4
            // seconds with the defaults, as scaleTime covers one way only.
            const Vec3 now = child->LocalScale();
            Tweens::Scale(child, Vec3{now.x + scaleSumTargetValue, now.y + scaleSumTargetValue, now.z}, scaleTime)
                .Delay(delay)
                .Easing(Ease::InOutSine)
                .Loops(kForever, Loop::Yoyo);
        }
        if (moveLocalY) {
            Tweens::MoveLocalY(child, child->LocalPosition().y + moveYSumTargetvalue, moveTime)
                .Easing(Ease::InOutSine)
                .Loops(kForever, Loop::Yoyo);
        }
    }
}

}  // namespace VBAMBREL

void AmbrelCloudsController::Describe(Type<AmbrelCloudsController>& type) {
    type.Field("startScaleDelayBetweenClouds", &AmbrelCloudsController::startScaleDelayBetweenClouds);
    type.Field("startTweenTime", &AmbrelCloudsController::startTweenTime);
    type.Field("rotationTweenTime", &AmbrelCloudsController::rotationTweenTime);
}
ENGINE_REGISTER(AmbrelCloudsController);

void AmbrelCloudsController::Start() {
    const std::vector<Ref<Transform>> children = GetTransform().Children();
    for (size_t i = 0; i < children.size(); ++i) {
        const Ref<Transform>& cloud = children[i];
        // Has to be read before the scale is zeroed, or the cloud would have nothing to grow back
        // to.
        const Vec3 full = cloud->LocalScale();
        cloud->SetLocalScale(0);
        // OutBack overshoots the full size and then settles. With the defaults, the third cloud
        // starts at 0.2 seconds and is done at 0.45.
        Tweens::Scale(cloud, full, startTweenTime)
            .Easing(Ease::OutBack)
            .Delay(static_cast<float>(i) * startScaleDelayBetweenClouds);
        // The turn starts at once for every cloud, hidden or not. Linear easing keeps the speed
        // even where one turn runs into the next.
        Tweens::RotateLocal(cloud, Vec3{0, 0, cloud->LocalEulerAngles().z + 360}, rotationTweenTime,
                            Tweens::Turn::Beyond360)
            .Easing(Ease::Linear)
            .Loops(kForever);
    }
}
