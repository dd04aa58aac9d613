/*
 * Keeps a list of the enabled sliceables and replaces one by its pieces when a slicer has cut it.
 * The outline goes out in world space, and the pieces come back in world space to be turned into
 * colliders and meshes in the original's own space. `SplitInto` reads the original's frame, motion
 * and outline first, then makes the copies, and only then destroys and disables the original.
 */
#include "engine/slicing/sliceable.h"

#include <algorithm>

#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace Engine {
namespace {

struct Registry {
    std::vector<Ref<Sliceable>> members;
};

// The average of the corners, not the centre of area: (0,0), (4,0), (4,2), (0,2) give (2,1). An
// empty outline gives (0,0).
Vec2 Middle(const std::vector<Vec2>& outline) {
    Vec2 sum(0);
    for (const Vec2& point : outline) sum += point;
    return outline.empty() ? sum : sum / float(outline.size());
}

}  // namespace

void Sliceable::Describe(Type<Sliceable>& type) {
    type.Field("layer", &Sliceable::layer);
    type.Field("pictureFrame", &Sliceable::pictureFrame);
    type.Field("separationSpeed", &Sliceable::separationSpeed);
}
ENGINE_REGISTER(Sliceable);

// A view into the live list: enabling or disabling a sliceable may move or shift its elements, so
// copy what you need before doing either.
std::span<const Ref<Sliceable>> Sliceable::All() { return State<Registry>().members; }

void Sliceable::OnEnable() { State<Registry>().members.push_back(Ref<Sliceable>(this)); }

void Sliceable::OnDisable() { std::erase(State<Registry>().members, Ref<Sliceable>(this)); }

bool Sliceable::WorldOutline(std::vector<Vec2>& into) const {
    into.clear();
    const auto collider = GetComponent<PolygonCollider>();
    if (!collider || !collider->Enabled()) return false;
    const auto paths = collider->Paths();
    if (paths.size() != 1) {
        // The flag lets the error through once for each component, however often a slicer asks.
        if (!std::exchange(m_refused, true)) Log::Error("{}: an outline with holes cannot be cut", Path());
        return false;
    }
    for (const Vec2& point : paths.front()) into.push_back(Vec2(GetTransform().TransformPoint(Vec3(point, 0))));
    return into.size() >= 3;
}

Rect Sliceable::WorldRect() const {
    const auto collider = GetComponent<PolygonCollider>();
    return collider ? collider->WorldBounds().ToRect() : Rect{};
}

Rect Sliceable::FrameOfPicture() const {
    if (pictureFrame.width > 0 && pictureFrame.height > 0) return pictureFrame;
    const auto renderer = GetComponent<MeshRenderer>();
    if (!renderer) return {};
    // A frame without width counts as unset, and the extent of the mesh stands in for it.
    if (renderer->UvFrame().width > 0) return renderer->UvFrame();
    return renderer->GetMesh()->GetBounds().ToRect();
}

std::vector<Ref<SceneObject>> Sliceable::SplitInto(const std::vector<std::vector<Vec2>>& worldPieces) {
    std::vector<Ref<SceneObject>> made;
    // Fewer than two pieces is no cut, so the original stays as it is.
    if (worldPieces.size() < 2) return made;
    const Rect frame = FrameOfPicture();
    const auto body = GetComponent<RigidBody>();
    const Vec2 velocity = body ? body->Velocity() : Vec2(0);
    const float spin = body ? body->AngularVelocity() : 0;
    std::vector<Vec2> outline;
    WorldOutline(outline);
    const Vec2 middle = Middle(outline);

    Transform& self = GetTransform();
    for (const auto& worldPiece : worldPieces) {
        const Ref<SceneObject> piece = Instantiate(Owner(), {.parent = self.Parent(), .keep = Keep::World});
        std::vector<Vec2> local;
        local.reserve(worldPiece.size());
        // `pictureFrame` lies in the original's own space, so the corners must be brought there
        // too before the mesh is made from both.
        for (const Vec2& point : worldPiece) local.push_back(Vec2(self.InverseTransformPoint(Vec3(point, 0))));
        // Handing on the whole picture's frame, not the piece's extent, keeps the picture in place
        // when the piece is cut again.
        if (const auto sliceable = piece->GetComponent<Sliceable>()) sliceable->pictureFrame = frame;
        if (const auto collider = piece->GetComponent<PolygonCollider>()) collider->SetPoints(local);
        if (const auto renderer = piece->GetComponent<MeshRenderer>()) {
            const AssetRef<Mesh> mesh = MakeAsset<Mesh>();
            mesh->SetPolygon(local, frame);
            renderer->SetMesh(mesh);
        }
        if (const auto pieceBody = piece->GetComponent<RigidBody>()) {
            const Vec2 away = Middle(worldPiece) - middle;
            const float length = Length(away);
            // A piece whose middle falls on the original's has no direction to go in, so it gets
            // no push and nothing is divided by 0. With a velocity of (1,0), `away` (0,2) and a
            // speed of 0.6, the piece moves at (1,0.6).
            pieceBody->SetVelocity(velocity + (length > 0 ? away / length * separationSpeed : Vec2(0)));
            pieceBody->SetAngularVelocity(spin);
        }
        made.push_back(piece);
    }
    Destroy(Ref<SceneObject>(&Owner()));
    // Gone from the slicers at once, so that it is not cut again in this frame.
    SetEnabled(false);
    return made;
}

}  // namespace Engine
