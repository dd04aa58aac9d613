#pragma once

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"

/// Small sums and settings that the kitchen's objects share.
namespace SIMMERLY::SimmerlyBehaviourTools {

/// Whether the two are closer than `minDistance` in x and y.
bool CheckDistanceToTarget(const Engine::Transform& target, Engine::Vec3 position, float minDistance);
bool CheckDistanceToTarget(Engine::Vec3 target, Engine::Vec3 position, float minDistance);
/// A point inside the unit circle, times `force`.
Engine::Vec2 GetRandomVectorByForce(float force);
/// Smaller the further up the target is from the object, as a thing pushed away into an oven looks.
Engine::Vec3 GetZScaleEffect(const Engine::Transform& currentObject, const Engine::Transform& target, float minScale,
                             float maxScale, float maxDistance);
Engine::Vec3 ScaleZEffectBaseY(const Engine::Transform& from, const Engine::Transform& to, float min, float max,
                               float maxDistance);
/// An unknown layer gives `Default`.
void SetSortingLayerID(Engine::SpriteRenderer& renderer, Engine::SortingLayer layer);
void SetZOrder(Engine::SpriteRenderer& renderer, int order);
/// The animator raises `functionName` with `id` when its clip `clipIndex` reaches `time` seconds. `debug` changes
/// nothing.
void AddEventOnAnimationClip(Engine::Animator& animator, int clipIndex, int id, float time,
                             const std::string& functionName, bool debug = false);

}  // namespace SIMMERLY::SimmerlyBehaviourTools
