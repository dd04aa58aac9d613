/*
 * Answers a collider that enters the trigger: if it belongs to a car, a sound plays, the car is
 * thrown up, and the particles and the skeleton animation run where they are assigned. Other
 * colliders have no effect. Nothing is remembered between entries, so each one throws the car
 * again.
 */
#include "components/motion/spring_controller.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/utilities/car_physics_controller.h"

using namespace Engine;

void SpringController::Describe(Type<SpringController>& type) {
    type.Field("_jumpForce", &SpringController::m_jumpForce);
    type.Field("_particles", &SpringController::m_particles);
    type.Field("_animation", &SpringController::m_animation);
    type.Field("_enabledState", &SpringController::m_enabledState);
    type.Field("_sfxTrigger", &SpringController::m_sfxTrigger);
    // The animation is optional, so its state name is checked only when there is one.
    type.Check([](const SpringController& self, Checker& checker) {
        if (self.m_animation) self.m_animation->CheckAnimation(checker, self.m_enabledState);
    });
}
ENGINE_REGISTER(SpringController);

void SpringController::OnTriggerEnter(Collider& other) {
    const auto car = other.GetComponent<QY::Cars::CarPhysicsController>();
    if (!car) return;
    m_sfxTrigger.Play();
    car->ImpulseJump(m_jumpForce);
    if (m_particles) m_particles->Play();
    if (m_animation) {
        // After an earlier throw the same state may still be set. Clearing it first makes the next
        // line a change of name, which starts the animation again.
        m_animation->SetAnimationName({});
        m_animation->SetAnimationName(m_enabledState);
    }
}
