/*
 * Builds a row of random pieces, slides the whole row with the camera by a parallax factor, and
 * shifts single pieces by the row's length so that a finite row seems endless. Fill loads and
 * measures the row, and StartLooping then sets `m_init`, before which LateUpdate does nothing and
 * a colour is only stored. Each frame after that places the layer first, then drifts clouds, then
 * repositions pieces if that is due by time or distance.
 */
#include "worlds/dunmarrow/driving/scenery/paralax_layer.h"

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/vector_renderer.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/data_manager.h"
#include "framework/scenes/scenes_manager.h"
#include "worlds/dunmarrow/driving/vehicle/wheel_joint_car_movement.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

using namespace Engine;

namespace DM {
namespace {

constexpr int kAfterTheCamera = 100;
constexpr float kPieceOverlap = 0.05f;
constexpr Vec2 kCloudAlphaRange{0.3f, 1};
// Lets a cloud at exactly the start scale still drift.
constexpr float kLeastDrift = 0.1f;
constexpr float kStartOffsetDelaySeconds = 0.12f;
constexpr float kStartBehindCar = 200;

// Squared speeds.
constexpr float kDrivingSpeed = 5;
// Compared with a squared magnitude, so 2 means a speed of about 1.41, and the 5 above about 2.24.
constexpr float kCreepingSpeed = 2;
/// By distance, the pieces are looked at during this much of each period.
constexpr float kTravelWindow = 6;

// Falls back to the first child alone when the piece has no renderer or one without width. The
// bounds are in world units, so the scale must be set before measuring.
float PieceWidth(const Transform& piece) {
    const auto widthOf = [](const Transform& part) {
        const Ref<Renderer> renderer = part.GetComponent<Renderer>();
        return renderer ? renderer->WorldBounds().Size().x : 0;
    };
    const float own = widthOf(piece);
    return own > 0 || piece.ChildCount() == 0 ? own : widthOf(*piece.Child(0));
}

}  // namespace

void ParalaxLayer::Describe(Type<ParalaxLayer>& type) {
    type.Order(kAfterTheCamera);
    type.Field("addressablesPath", &ParalaxLayer::addressablesPath);
    type.Field("numberOfSpawns", &ParalaxLayer::numberOfSpawns);
    type.Field("parallaxObjectsPath", &ParalaxLayer::parallaxObjectsPath).Required();
    type.Field("startScale", &ParalaxLayer::startScale);
    type.Field("parallaxMovement", &ParalaxLayer::parallaxMovement);
    type.Field("parallaxOffset", &ParalaxLayer::parallaxOffset);
    type.Field("fadeOutAfterLoading", &ParalaxLayer::fadeOutAfterLoading);
    type.Field("isCloud", &ParalaxLayer::isCloud);
    type.Field("cloudYRange", &ParalaxLayer::cloudYRange);
    type.Field("cloudScaleRange", &ParalaxLayer::cloudScaleRange);
    type.Field("cloudDistanceRange", &ParalaxLayer::cloudDistanceRange);
    type.Field("moveWhenCarIsStopped", &ParalaxLayer::moveWhenCarIsStopped);
    type.Field("cloudSpeed", &ParalaxLayer::cloudSpeed);
    type.Field("loop", &ParalaxLayer::loop);
    type.Field("useCar", &ParalaxLayer::useCar);
    type.Field("invertedParallax", &ParalaxLayer::invertedParallax);
    type.Field("repositionIfDistanceFromCarIsBigerThan", &ParalaxLayer::repositionIfDistanceFromCarIsBigerThan);
    type.Field("useTimeToCalculate", &ParalaxLayer::useTimeToCalculate);
    type.Field("timeToUpdatePositions", &ParalaxLayer::timeToUpdatePositions);
    type.Field("distanceTravelledToUpdatePositions", &ParalaxLayer::distanceTravelledToUpdatePositions);
    type.Check([](const ParalaxLayer& self, Checker& checker) {
        for (const std::string& name : self.parallaxObjectsPath) {
            CheckAddress(self.addressablesPath + name + ".prefab", checker);
        }
    });
}
ENGINE_REGISTER(ParalaxLayer);

Routine ParalaxLayer::Fill() {
    GetTransform().SetLocalScale(1);
    parallaxStartPos = GetTransform().Position();
    for (int round = 0; round < numberOfSpawns && !parallaxObjectsPath.empty(); ++round) {
        const int index = QY::DataManager::GetRandomRange(0, static_cast<int>(parallaxObjectsPath.size()));
        // One load at a time, because AddPiece puts each piece at the `xPosProgress` left by the
        // one before.
        co_await QY::AddressablesManager::LoadAssetPersistentAsyncCR<Template>(
            addressablesPath + parallaxObjectsPath[index] + ".prefab", {this, &ParalaxLayer::AddPiece});
    }
    co_await NextFrame();

    if (!isCloud) {
        // Sixty pieces 10 wide give 600 - 6 = 594, a little less than the 60 * 9.95 = 597 they
        // were laid out over, so a piece sent round overlaps its neighbour instead of leaving a
        // gap.
        distanceBetweenAllBlocks -= 2 * kPieceOverlap * static_cast<float>(numberOfSpawns);
    } else if (!listOfObjects.empty()) {
        // Clouds are set by gaps, not widths, so their length is measured from the first to the
        // last.
        distanceBetweenAllBlocks = std::abs(listOfObjects.back()->Position().x - listOfObjects.front()->Position().x);
    }
    if (loop) StartLooping();
}

void ParalaxLayer::AddPiece(const AssetRef<Template>& original) {
    const Vec3 position = GetTransform().Position() + Vec3(xPosProgress, 0, 0);
    Transform& piece = Instantiate(original, {GetTransform(), position, kNoRotation})->GetTransform();
    isCloud ? InstantiateCloud(piece) : InstantiateBG(piece);
    listOfObjects.emplace_back(piece);
}

void ParalaxLayer::InstantiateBG(Transform& piece) {
    piece.SetLocalScale(startScale);
    const float width = PieceWidth(piece);
    distanceBetweenAllBlocks += width;
    xPosProgress += width - kPieceOverlap;
}

void ParalaxLayer::InstantiateCloud(Transform& piece) {
    // This cloud is already placed, so the gap applies to the next one.
    xPosProgress += Random::Range(cloudDistanceRange);
    piece.Move({0, Random::Range(cloudYRange), 0});
    piece.SetLocalScale(startScale * Random::Range(cloudScaleRange));
    if (const Ref<SpriteRenderer> sprite = piece.GetComponent<SpriteRenderer>()) {
        sprite->SetAlpha(Random::Range(kCloudAlphaRange));
    }
}

void ParalaxLayer::StartLooping() {
    if (useCar && Managers::DataDunmarrow::GetCar()) StartRoutine(PlaceStartOffsetDependingOnCar());
    m_init = true;
    // Has to follow `m_init`, or SetColor would merely store the colour again.
    if (m_newColor) SetColor(*m_newColor);
    if (fadeOutAfterLoading) QY::ScenesManager::Instance()->StopLoadingAnimation();
}

Routine ParalaxLayer::PlaceStartOffsetDependingOnCar() {
    co_await Seconds(kStartOffsetDelaySeconds);
    // StartLooping only tested that a car exists; LateUpdate fills this field during the wait.
    if (!car) co_return;
    // With car and camera at x = 1000, the start becomes 800, and a factor of -0.75 puts the layer
    // at 800 - 150 = 650. That shifts the whole row, so the pieces are gathered again after the
    // layer has been placed.
    parallaxStartPos.x = car->GetTransform().Position().x - kStartBehindCar;
    FollowCamera();
    GatherRoundCar();
}

void ParalaxLayer::SetColor(Color color) {
    m_newColor = color;
    if (!m_init) return;
    for (const Ref<SpriteRenderer>& sprite : GetComponentsInChildren<SpriteRenderer>(Inactive::Include))
        sprite->color = color;
    for (const Ref<VectorRenderer>& art : GetComponentsInChildren<VectorRenderer>(Inactive::Include))
        art->color = color;
}

void ParalaxLayer::LateUpdate() {
    if (!m_init) return;
    FollowCamera();
    // The assignment makes this run once, in the frame where the car is first found.
    if (useCar && !car && (car = Managers::DataDunmarrow::GetCar())) GatherRoundCar();
    if (isCloud && moveWhenCarIsStopped) DriftClouds();
    if (RepositioningIsDue()) RepositionAll(false);
}

/// Back from a minigame the player may be anywhere, and pieces that lie ahead of a standing vehicle never come back.
void ParalaxLayer::GatherRoundCar() {
    if (distanceBetweenAllBlocks <= 0 || listOfObjects.size() < 2) return;
    const float left = car->GetTransform().Position().x - std::abs(repositionIfDistanceFromCarIsBigerThan);
    for (const Ref<Transform>& piece : listOfObjects) {
        // Wraps each piece into one row length from `left`, keeping its place in the cycle. With
        // the car at 500, a limit of 100 and a length of 594, a piece at 0 goes to 400 + 194 =
        // 594.
        piece->SetPositionX(left + Repeat(piece->Position().x - left, distanceBetweenAllBlocks));
    }
}

void ParalaxLayer::FollowCamera() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec2 travelled = camera->GetTransform().Position() - parallaxStartPos;
    // Worked out from the start each frame, so no rounding error builds up. At -0.75, a camera
    // travel of 100 moves the layer 75 the other way.
    GetTransform().SetPositionXY(Vec2(parallaxStartPos + parallaxOffset) + travelled * parallaxMovement);
}

/// The smaller, the faster.
void ParalaxLayer::DriftClouds() {
    for (const Ref<Transform>& cloud : listOfObjects) {
        // With a start scale of 1, a cloud at 0.5 gets 0.6 and one at 1 gets 0.1.
        const Vec2 lightness = Vec2(startScale) - cloud->LocalScale().x + kLeastDrift;
        cloud->Move({-parallaxMovement * lightness * cloudSpeed * Time::Delta(), 0});
    }
}

bool ParalaxLayer::RepositioningIsDue() {
    if (useTimeToCalculate) {
        timer += Time::Delta();
        if (timer <= timeToUpdatePositions) return false;
        timer = 0;
        return true;
    }
    // A car standing inside the window below would otherwise make repositioning due in every
    // frame.
    if (!car || (useCar && car->velocitySqrMagnitude < kDrivingSpeed)) return false;
    // A window rather than an exact multiple, which a moving car would skip between frames. With a
    // distance of 10, x = 43 leaves 3 and is due, x = 47 leaves 7 and is not.
    return std::abs(std::fmod(car->GetTransform().Position().x, distanceTravelledToUpdatePositions)) < kTravelWindow;
}

void ParalaxLayer::RepositionAll(bool forceReposition) {
    if (useCar && !car) return;
    const float carX = useCar ? car->GetTransform().Position().x : 0;
    // The very low initial `previousXPos` normally makes the first call count as forward, and so
    // does a car that barely moves, even if it rolls back a little.
    const bool goingForward = carX >= previousXPos || (useCar && car->velocitySqrMagnitude < kCreepingSpeed);
    // An inverted layer never takes the forward branch unless forced; it sends pieces back from
    // far ahead.
    const bool sendForward = goingForward && !invertedParallax;
    const float limit = std::abs(repositionIfDistanceFromCarIsBigerThan);

    for (const Ref<Transform>& piece : listOfObjects) {
        const float lead = piece->Position().x - carX;
        // At a limit of 100 and a length of 594, a piece 101 behind lands 493 ahead. Each call
        // moves a piece by one length at most, whereas GatherRoundCar covers any distance at once.
        if (forceReposition || (sendForward && lead < -limit)) {
            piece->Move({distanceBetweenAllBlocks, 0, 0});
        } else if (!sendForward && lead > limit) {
            piece->Move({-distanceBetweenAllBlocks, 0, 0});
        }
    }
    previousXPos = carX;
}

}  // namespace DM
