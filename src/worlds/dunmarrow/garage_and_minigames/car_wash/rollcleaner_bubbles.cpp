/*
 * Keeps the soap bubbles in lists that show their state: hidden ones in `invisibleBubbles`, shown
 * ones in `visibleBubbles`, and those that also shrink in `m_meltingBubbles`. Hidden bubbles are
 * spread over the vehicle's box, shown once the brush has passed them, and handed back to the
 * hidden list by `HideBubble` for the next vehicle. Both placing methods measure the box afresh,
 * since the vehicle may have moved.
 */
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics.h"
#include "framework/input/screen_info.h"
#include "worlds/common/car_wash.h"
#include "worlds/dunmarrow/driving/world/layers.h"
#include "worlds/dunmarrow/garage_and_minigames/car_wash/rollcleaner.h"
#include "worlds/dunmarrow/garage_and_minigames/car_wash/shower_bubble_spawned.h"

using namespace Engine;

namespace DM {
namespace {

// About 0.88 bubbles a square unit: a box of 6 by 4 asks for 21.
constexpr float kBubblesPerSquareUnit = 25 / 28.5f;
constexpr float kScatter = 0.5f;  // units to either side of a column
constexpr int kMostPasses = 32;   // a shape that is never hit must not hang the game
constexpr Vec3 kParked{-1000, 0, 0};

bool IsBeyondScreen(const ShowerBubbleSpawned& bubble) {
    const Bounds own{.extents = bubble.collider->WorldBounds().extents};
    return QY::Functions::ScreenInfo::OutsideScreenForward(bubble.GetTransform(), own, false);
}

}  // namespace

void Rollcleaner::ComputeCarPositionLimit() {
    const Bounds bounds = carCollider->WorldBounds();
    m_carBox = Rect::FromCenter(bounds.center, bounds.Size() * carCollider->GetTransform().LocalScale());
    if (boundStartX) boundStartX->SetPosition({m_carBox.Left(), 0, 0});
    if (boundEndX) boundEndX->SetPosition({m_carBox.Right(), 0, 0});
    if (boundStartY) boundStartY->SetPosition({0, m_carBox.Bottom(), 0});
    if (boundEndY) boundEndY->SetPosition({0, m_carBox.Top(), 0});
}

bool Rollcleaner::IsOnCar(Vec2 point) const {
    return std::ranges::any_of(carLayers,
                               [&](LayerMask layers) { return Physics::OverlapPoint(point, layers) == carCollider; });
}

void Rollcleaner::SweepCar(int wanted, const std::function<bool(Vec3)>& visit) const {
    int taken = 0;
    bool refused = false;
    // Passes on the visitor's answer and also keeps it, so that the outer loop knows that the
    // sweep was refused.
    const auto take = [&](Vec3 place) { return !(refused = !visit(place)); };
    const auto onCar = [this](Vec2 point) { return IsOnCar(point); };
    for (int pass = 0; pass < kMostPasses && taken < wanted && !refused; ++pass) {
        // `taken` is compared with `wanted` only between passes, so the last pass may go over the
        // number asked for.
        taken += Common::CarWash::SweepBubbles(m_carBox.Min(), m_carBox.Max(), stepXToSpawnBubblesRange,
                                               stepYToSpawnBubblesRange, kScatter, onCar, take);
    }
}

void Rollcleaner::GenerateBubbles(int minBubblesCount) {
    ComputeCarPositionLimit();
    // A request of zero or less still makes one pass.
    SweepCar(std::max(minBubblesCount, 1), [this](Vec3 place) {
        const auto bubble = Instantiate(bubbleSpawnTemplate, {.parent = bubblesPooler, .position = place})
                                ->GetComponent<ShowerBubbleSpawned>();
        bubble->SetRollCleaner(this);
        bubble->ChangeLayer(Constants::Layers::TransparentFX);
        bubble->SetShown(false);
        invisibleBubbles.push_back(bubble);
        return true;
    });
}

void Rollcleaner::GenerateNewRandomPositionForBubbles() {
    // It returns before the flag is set, so a caller that tests `IsBubblesPositionSet` will ask
    // again.
    if (invisibleBubbles.empty()) return;
    ComputeCarPositionLimit();
    size_t placed = 0;
    SweepCar(static_cast<int>(m_carBox.width * m_carBox.height * kBubblesPerSquareUnit), [&](Vec3 place) {
        invisibleBubbles[placed]->GetTransform().SetPosition(place);
        // Refuses after the last hidden bubble; one more place would index past the end of the
        // list.
        return ++placed < invisibleBubbles.size();
    });
    m_isBubblesPositionSet = true;
}

void Rollcleaner::RevealBubbles() {
    QY::Functions::ScreenInfo::Calculate();
    const float brushX = rollCollider->GetTransform().Position().x;
    Bubbles stillHidden;
    for (const Ref<ShowerBubbleSpawned>& bubble : invisibleBubbles) {
        // Far to the left of the brush, so the test below leaves it hidden.
        if (IsBeyondScreen(*bubble)) bubble->GetTransform().SetPosition(kParked);
        // The brush travels leftwards, so what lies to its right has been soaped.
        const bool passed = bubble->GetTransform().Position().x > brushX;
        bubble->SetShown(passed);
        (passed ? visibleBubbles : stillHidden).push_back(bubble);
    }
    invisibleBubbles = std::move(stillHidden);
}

void Rollcleaner::AddBubbleToAnimate(ShowerBubbleSpawned& bubble) { m_meltingBubbles.emplace_back(bubble); }

void Rollcleaner::HideBubble(ShowerBubbleSpawned& bubble) {
    const Ref<ShowerBubbleSpawned> washed = bubble;
    washed->SetShown(false);
    std::erase(m_meltingBubbles, washed);
    // Only a bubble that was on show goes back, so a second call cannot list it twice.
    if (std::erase(visibleBubbles, washed) > 0) invisibleBubbles.push_back(washed);
}

void Rollcleaner::Update() {
    // `Melt` changes only the bubble's transform, and bubbles leave this list through
    // `HideBubble`, so the list stays unchanged during the loop.
    for (const Ref<ShowerBubbleSpawned>& bubble : m_meltingBubbles) bubble->Melt(Time::Delta());
}

}  // namespace DM
