/*
 * Simulates a heap of earth as a row of heights that can be dug, raised and eroded. Digging and
 * growing change `desiredVerticesList`; `GroundPhysics` then eases `verticesList` towards it, and
 * the mesh and the collider are built from the latter. `EatGround` and `UniformGrow` set
 * `currentCallIndex` back to 0, which wakes `Update` for another `kAwakeFrames` frames. Nothing
 * moves before `ResetGround` has built the lists and set `init`.
 */
#include "worlds/dunmarrow/driving/road/dynamic_ground_mesh.h"

#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "framework/input/screen_info.h"
#include "framework/sound/sound_manager.h"
#include "worlds/dunmarrow/driving/events/car_event_trigger.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"
#include "worlds/dunmarrow/driving/world/layers.h"

using namespace Engine;

namespace DM {
namespace {

using Managers::DataDunmarrow;

constexpr float kBuildDelaySeconds = 0.3f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kColliderPeriodSeconds = 0.8f;
constexpr float kSoundGapSeconds = 0.5f;
constexpr float kGrowVolume = 0.8f;
constexpr float kLowestHeight = 0.1f;
constexpr float kErosionSweepsPerSecond = 25;
constexpr float kEatCurveSpan = 0.15f;
constexpr Color kFootShade{0.86f, 0.82f, 0.8f, 1};

constexpr float kClosedJawDegrees = 42;
constexpr float kJawSeconds = 0.5f;
constexpr float kFullShovelDegrees = -123;
constexpr float kShovelSeconds = 0.3f;

constexpr LayerMask kMudLayers =
    Constants::Layers::MudMask | Constants::Layers::MudNoColMask | Constants::Layers::MudNoColNoBlurMask;

}  // namespace

void DynamicGroundMesh::Describe(Type<DynamicGroundMesh>& type) {
    type.Field("updateOneFromOutOfTwo", &DynamicGroundMesh::updateOneFromOutOfTwo);
    type.Field("scaleFactor", &DynamicGroundMesh::scaleFactor);
    type.Field("width", &DynamicGroundMesh::width);
    type.Field("divisions", &DynamicGroundMesh::divisions);
    type.Field("erosionDistance", &DynamicGroundMesh::erosionDistance);
    type.Field("eatRadius", &DynamicGroundMesh::eatRadius);
    type.Field("eatForce", &DynamicGroundMesh::eatForce);
    type.Field("growRadius", &DynamicGroundMesh::growRadius);
    type.Field("growForce", &DynamicGroundMesh::growForce);
    type.Field("meshCurve", &DynamicGroundMesh::meshCurve);
    type.Field("meshCurveMax", &DynamicGroundMesh::meshCurveMax);
    type.Field("eatCurve", &DynamicGroundMesh::eatCurve);
    type.Field("throwMudTemplate", &DynamicGroundMesh::throwMudTemplate);
    type.Field("isForEvent", &DynamicGroundMesh::isForEvent);
    type.Field("eatGroundSounds", &DynamicGroundMesh::eatGroundSounds);
    type.Operation("ResetGround", &DynamicGroundMesh::ResetGround);
    type.Operation("UniformGrow", &DynamicGroundMesh::UniformGrow);
    // `UpdateMesh` uses the renderer without checking for it, and `EatGround` divides by the x of
    // the last point, which would be 0 without a width or with a single division.
    type.Check([](const DynamicGroundMesh& self, Checker& checker) {
        if (self.divisions < 2 || self.width < 1) checker.Fail("the ground needs a width and two divisions or more");
        if (!self.GetComponent<MeshRenderer>()) checker.Fail("the ground needs a MeshRenderer");
    });
}
ENGINE_REGISTER(DynamicGroundMesh);

void DynamicGroundMesh::Start() {
    coll2D = GetComponent<Collider>();
    StartTask(Build());  // not a routine: a truck is parked, inactive, as soon as it has loaded
}

Routine DynamicGroundMesh::Build() {
    co_await Seconds(kBuildDelaySeconds);
    // `ResetGround` may have been called during the delay, and building again would undo any
    // digging since.
    if (!init) ResetGround();

    co_await Until([] { return static_cast<bool>(DataDunmarrow::Instance()); });
    const auto& settings = DataDunmarrow::Instance()->gameData;
    const AssetRef<Material>& material = GetComponent<MeshRenderer>()->material;
    if (settings && material) material->SetColor("_Diffusecolor", settings->CurrentGroundColor());
}

// Uses nothing that `Start` sets, so it also works on a vehicle that is still inactive. One pass
// of each step brings the mesh and the collider in line with the new heights before `init` lets
// `Update` take over.
void DynamicGroundMesh::ResetGround() {
    GenerateGroundMesh();
    GroundScorche();
    GroundPhysics();
    UpdateMesh();
    UpdateCollider();
    init = true;
}

// Index 0 is the left foot, 1 to `divisions` are the surface samples, and the right foot comes
// last. With a width of 10, 4 divisions and a scale of 1, the samples stand at x = 0, 2.5, 5 and
// 7.5, so the right edge is at 7.5, not 10.
void DynamicGroundMesh::GenerateGroundMesh() {
    verticesList = {{0, 0}};
    for (int sample = 0; sample < divisions; ++sample) {
        const float along = static_cast<float>(sample) / static_cast<float>(divisions);
        verticesList.push_back(Vec2(along * static_cast<float>(width), meshCurve.Evaluate(along)) * scaleFactor);
    }
    verticesList.emplace_back(verticesList.back().x, 0);
    desiredVerticesList = verticesList;
    yVelocity.assign(verticesList.size(), 0);
}

void DynamicGroundMesh::Update() {
    if (!init) return;
    eatSoundTimer += Time::Delta();
    // Off screen the frame count stands still, so a heap that has not settled goes on when it
    // comes back into view.
    if (currentCallIndex >= kAwakeFrames || !coll2D || !QY::Functions::ScreenInfo::IsInsideScreen(*coll2D)) return;

    if (!updateOneFromOutOfTwo || currentCallIndex % 2 == 0) {
        GroundScorche();
        GroundPhysics();
        UpdateMesh();
    }
    currentColliderUpdateTimer -= Time::Delta();
    // The collider is rebuilt less often than the mesh, so it may lag behind the visible surface
    // for up to 0.8 seconds.
    if (currentColliderUpdateTimer < 0) {
        UpdateCollider();
        currentColliderUpdateTimer = kColliderPeriodSeconds;
    }
    ++currentCallIndex;
}

/// Evens out one pair of neighbours, and the next pair the next time.
void DynamicGroundMesh::GroundScorche() {
    // With 40 divisions and a frame of 0.02 seconds this takes off 20, so the timer passes zero at
    // each call. Whatever the elapsed time, one call handles one pair at most.
    currentTimerScroch -= Time::Delta() * static_cast<float>(divisions) * kErosionSweepsPerSecond;
    if (currentTimerScroch >= 0) return;
    currentTimerScroch = 1;

    const int next = currentScroch + 1;
    if (next < LastIndex()) {
        float &left = desiredVerticesList[currentScroch].y, &right = desiredVerticesList[next].y;
        // Slopes gentler than the limit are left alone. With a limit of 0.2, heights of 1 and 1.6
        // both become 1.3, which keeps the amount of earth the same.
        if (std::abs(left - right) > erosionDistance * scaleFactor) left = right = (left + right) / 2;
    }
    // Starting over at 1 leaves out the left foot, which has to stay at height 0.
    currentScroch = next < LastIndex() ? next : 1;
}

void DynamicGroundMesh::GroundPhysics() {
    for (int i = 1; i < LastIndex(); ++i) {
        const float highest = meshCurveMax.Evaluate(static_cast<float>(i) / static_cast<float>(divisions));
        const float height =
            SmoothDamp(verticesList[i].y, desiredVerticesList[i].y, yVelocity[i], kSettleSeconds, Time::Delta());
        // The limits apply to the visible height alone. A desired height may lie beyond them, and
        // then has to come back within range before the surface moves again.
        verticesList[i].y = Clamp(height, kLowestHeight * scaleFactor, highest * scaleFactor);
    }
}

/// One column for each sample: unlike a fan over the outline, that stays right however the surface is dug.
void DynamicGroundMesh::UpdateMesh() {
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    for (int i = 1; i < LastIndex(); ++i) {
        vertices.push_back({.position = verticesList[i], .color = ToColor32(Color{})});
        vertices.push_back({.position = {verticesList[i].x, 0}, .color = ToColor32(kFootShade)});
        if (i == 1) continue;
        // Each column adds a top and a foot vertex. At i = 2 the four are 0, 1, 2 and 3, giving
        // the triangles 0-1-3 and 0-3-2; the first column has no left neighbour to join.
        const uint16_t topLeft = 2 * i - 4, footLeft = topLeft + 1, topRight = topLeft + 2, footRight = topLeft + 3;
        indices.insert(indices.end(), {topLeft, footLeft, footRight, topLeft, footRight, topRight});
    }
    GetComponent<MeshRenderer>()->GetMesh()->Set(vertices, indices);
}

void DynamicGroundMesh::UpdateCollider() {
    const Ref<PolygonCollider> polygon = GetComponent<PolygonCollider>();
    if (!polygon) return;
    PolygonCollider::Path path;
    // Every second point is enough for the collider, but the last sample and the right foot are
    // added in any case to close the shape. With 5 divisions the path takes points 0, 2, 4, 5 and
    // 6.
    for (int i = 0; i < divisions; i += 2) path.push_back(verticesList[i]);
    path.insert(path.end(), {verticesList[divisions], verticesList[LastIndex()]});
    polygon->SetPoints(std::move(path));
}

void DynamicGroundMesh::PlayEatSound(float volume) {
    // A sound asked for within the gap is dropped, not put off.
    if (eatSoundTimer <= kSoundGapSeconds || eatGroundSounds.empty()) return;
    eatSoundTimer = 0;
    QY::SoundManager::PlayRandomSound(eatGroundSounds)->SetVolume(volume);
}

// `position` is in world space and is turned into a fractional index: with 40 divisions and the
// right edge at 7.8, a local x of 3.9 gives 20. Offsets beyond either end are held within the
// list, so the tool may reach past the heap.
void DynamicGroundMesh::EatGround(Vec2 position, bool grow) {
    if (!init) return;
    currentCallIndex = 0;
    PlayEatSound(1);

    const float localX = GetTransform().InverseTransformPoint({position, 0}).x;
    const float center = localX / verticesList.back().x * static_cast<float>(divisions);
    const auto heightAt = [&](int offset) -> float& {
        const float index = Clamp(center + static_cast<float>(offset), 1, static_cast<float>(LastIndex()));
        return desiredVerticesList[static_cast<size_t>(index)].y;
    };
    const int radius = grow ? growRadius : eatRadius;
    // Read once before the loop, so that columns already changed do not shift the level for the
    // rest.
    const float level = heightAt(0) + (grow ? growForce : -eatForce * scaleFactor);
    // The count is rounded down to an even number: a radius of 7 covers the offsets -3 to 2.
    for (int i = 0; i < radius / 2 * 2; ++i) {
        const float across = kEatCurveSpan * static_cast<float>(i) / static_cast<float>(radius);
        const float shaped = level - eatCurve.Evaluate(across) * scaleFactor;
        float& height = heightAt(i - radius / 2);
        // Digging can lower a column but not raise it: with a shaped height of 1.3, a column at 1
        // stays at 1. Growing sets the shaped height outright.
        height = grow ? shaped : std::min(height, shaped);
    }
}

void DynamicGroundMesh::UniformGrow() {
    if (!init) return;
    currentCallIndex = 0;
    PlayEatSound(kGrowVolume);
    for (int i = 1; i < LastIndex(); ++i) desiredVerticesList[i].y += growForce;
}

// The heap plays one of two parts. Outside an event it catches mud, and each piece raises it once
// and is destroyed. In an event it is dug by the tool of the player's vehicle, told by the
// collider's name, until the tool is full.
void DynamicGroundMesh::OnTriggerEnter(Collider& other) {
    if (!isForEvent) {
        if (!kMudLayers.Contains(other.Layer())) return;
        UniformGrow();
        return Destroy(other.Owner());
    }
    const Ref<WheelJointCarMovement> car = DataDunmarrow::GetCar();
    if (!car || !car->currentEvent) return;
    CarEventTrigger& event = *car->currentEvent;
    if (event.IsToolFull()) return;

    if (other.Name() == "Pince") DigWithClaw(other.GetTransform(), event);
    if (other.Name() == "BoutDePelle") DigWithShovel(other.GetTransform(), event);
}

void DynamicGroundMesh::DigWithClaw(Transform& claw, CarEventTrigger& event) {
    event.TurnJaws(-kClosedJawDegrees, kJawSeconds);
    // `eventState` is still 0 at the first scoop, so this test has to come before the increment.
    // `DigWithShovel` keeps the same order.
    if (event.eventState == 0) event.PulseDestination();
    EatGround(claw.Position(), false);
    ++event.eventState;
}

void DynamicGroundMesh::DigWithShovel(Transform& tip, CarEventTrigger& event) {
    if (event.eventState == 0) event.PulseDestination();
    // The shovel digs one unit to the left of its tip.
    EatGround(Vec2(tip.Position()) - Vec2(1, 0), false);
    event.TurnTool(kFullShovelDegrees, kShovelSeconds);
    ++event.eventState;
    // The scoop has been counted by now; without a template just the visible mud is left out.
    if (!throwMudTemplate) return;

    currentMudTemplate = Instantiate(throwMudTemplate, {.position = tip.Position(), .rotation = kNoRotation});
    // As a child of the tip, the mud moves along with the shovel.
    currentMudTemplate->GetTransform().SetParent(tip);
    currentMudTemplate->SetName("Mud_Instance");
}

}  // namespace DM
