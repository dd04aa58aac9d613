/*
 * Plays the animations of one set of skeleton data and draws the result. What is wanted stands in
 * data, and m_built is what the slots and tracks were made for; Prepare rebuilds when they differ.
 * Advance moves the tracks, carries the followers and then tells the listeners. The pose is worked
 * out only when Placements is asked for while m_poseStale is set, and bounds, bones, followers and
 * drawing read it from there.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/math/random.h"
#include "engine/scene/phase_list.h"

namespace Engine {
namespace {

using Animated = PhaseList<Skeleton, Phase::Animation>;

Mat4 ToMatrix(const Pose::Placement& placement, Vec2 offset) {
    return {Vec4(placement.right, 0, 0), Vec4(placement.up, 0, 0), Vec4(0, 0, 1, 0),
            Vec4(placement.Apply(offset), 0, 1)};
}

}  // namespace

void Skeleton::SetData(AssetRef<SkeletonData> value) {
    data = std::move(value);
    // Both names were chosen for the old data.
    skin.clear();
    animation.clear();
    Build();
}

void Skeleton::Prepare() {
    // Set on every call, because the caller may be about to change a track, a slot or the skin.
    m_poseStale = true;
    if (m_built != data) Build();
}

void Skeleton::Build() {
    const AssetRef<SkeletonData> playing = std::exchange(m_built, data);  // the ending entries still point into it
    m_slots.assign(data ? data->rig.parts.size() : 0, {});
    m_skin = 0;
    // Since m_built already equals data, the Prepare inside this and the calls below does not
    // build again. It comes before the check for data, so that the entries also end when the data
    // is taken away.
    ClearTracks();
    if (!data) return;
    SetSkin(std::string(skin));
    if (animation.empty()) return;
    const Ref<TrackEntry> entry = SetAnimation(0, animation, loop);
    // Moving trackTime by hand skips the keyed events before it, since Play looks only from there
    // on.
    if (entry && randomStart) entry->trackTime = Random::Range(0.f, entry->Duration());
}

const Clip* Skeleton::RequireAnimation(std::string_view name) {
    const Clip* found = data ? data->rig.FindAnimation(name) : nullptr;
    if (!found) Log::Error("The skeleton '{}' has no animation '{}'", data ? data->Name() : "", name);
    return found;
}

void Skeleton::StartAnimating() {
    Animated::Join(*this);
    Prepare();
}

void Skeleton::StopAnimating() { Animated::Leave(*this); }

void Skeleton::Advance(float seconds) {
    Prepare();
    AdvanceTracks(seconds);
    // A listener may have asked for the pose during AdvanceTracks, which clears the flag.
    m_poseStale = true;
    CarryFollowers();
    onUpdated.Invoke();
}

void Skeleton::CarryFollowers() {
    for (const auto& [bone, follower] : followers) {
        const std::optional<int> part = FindPart(bone);
        if (!part || !follower) continue;
        const Mat4 world = SkeletonToWorld() * ToMatrix(Placements()[*part], {});
        follower->SetPositionXY(Vec2(world[3]));
        // Measured in the follower's parent, so that it mirrors along with a mirrored character.
        const Ref<Transform> parent = follower->Parent();
        const Vec3 right = parent ? parent->InverseTransformVector(Vec3(world[0])) : Vec3(world[0]);
        follower->SetLocalRotation(FromAngle(Heading(Vec2(right))));
    }
}

void Skeleton::SetAnimationName(std::string_view name) {
    Prepare();
    if (name.empty()) return ClearTrack(0);
    const Ref<TrackEntry> current = Current();
    // Goes on without a restart only when the same animation is looping and loop is still set, so
    // that name can be set again in every frame; one that does not loop starts over.
    if (!current || current->Name() != name || !current->loop || !loop) SetAnimation(0, name, loop);
}

std::string Skeleton::AnimationName() const {
    // Nothing is started for the new data yet, so this gives the name that Build will look for.
    if (m_built != data) return animation;
    return Current() ? Current()->Name() : "";
}

Ref<TrackEntry> Skeleton::PlayThen(std::string_view name, std::string_view next) {
    const Ref<TrackEntry> entry = SetAnimation(0, name, false);
    // With no delay, this one starts when the first has finished its pass. If the first name is
    // unknown, it queues behind whatever the track already plays.
    AddAnimation(0, next, true);
    return entry;
}

float Skeleton::AnimationDuration(std::string_view name) const {
    return HasAnimation(name) ? data->rig.FindAnimation(name)->duration : 0;
}

std::vector<std::string> Skeleton::AnimationNames() const {
    return data ? data->rig.AnimationNames() : std::vector<std::string>();
}

void Skeleton::SetSkin(std::string_view name) {
    Prepare();
    if (!name.empty() && !HasSkin(name)) {
        return Log::Error("The skeleton '{}' has no skin '{}'", data ? data->Name() : "", name);
    }
    // Skin 0 is the plain one, to which Rig::Layer::Find also falls back.
    m_skin = name.empty() ? 0 : *data->rig.FindSkin(name);
    skin = name;
}

std::optional<int> Skeleton::FindPart(std::string_view name) {
    Prepare();
    return data ? data->rig.FindPart(name) : std::nullopt;
}

bool Skeleton::SetSlotColor(std::string_view slot, Color color) {
    const std::optional<int> part = FindPart(slot);
    if (part) m_slots[*part].color = color;
    return part.has_value();
}

Color Skeleton::SlotColor(std::string_view slot) {
    const std::optional<int> part = FindPart(slot);
    return part ? m_slots[*part].color : Color();
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    const std::optional<int> part = FindPart(slot);
    const std::optional<int> number = part ? data->rig.FindAttachment(*part, attachment) : std::nullopt;
    // Placements sets this before it applies the tracks, so an animation that switches the slot
    // wins.
    if (number) m_slots[*part].attachment = number;
    return number.has_value();
}

std::string Skeleton::Attachment(std::string_view slot) {
    const std::optional<int> part = FindPart(slot);
    if (!part) return "";
    const std::vector<std::string>& names = data->rig.parts[*part].attachments;
    // A hidden slot has -1, which as a size_t is larger than the list, so the result is "none".
    const size_t shown = Placements()[*part].attachment;
    return shown < names.size() ? names[shown] : std::string(Rig::kNoAttachmentName);
}

void Skeleton::ResetSlots() {
    Prepare();
    std::ranges::fill(m_slots, Slot());
}

std::optional<Vec3> Skeleton::BoneWorldPosition(std::string_view bone) {
    const std::optional<int> part = FindPart(bone);
    if (!part) return std::nullopt;
    return MultiplyPoint(SkeletonToWorld(), ToVec3(Placements()[*part].position));
}

const std::vector<Pose::Placement>& Skeleton::Placements() const {
    // The flag stays set while nothing is built. The order matters: the set-up pose, the slots'
    // attachments, the tracks over them, and Place last, since it reads the final channels.
    if (m_built && std::exchange(m_poseStale, false)) {
        m_pose.Reset(m_built->rig);
        for (size_t part = 0; part < m_slots.size(); ++part) {
            if (m_slots[part].attachment) m_pose.SetAttachment(int(part), *m_slots[part].attachment);
        }
        ApplyTracks(m_pose);
        m_pose.Place(m_built->rig, m_placements);
    }
    return m_placements;
}

/// Calls `visit(sprite, offset, part)` from back to front.
template <class Function>
void Skeleton::ForEachSprite(const std::vector<Pose::Placement>& placements, Function visit) const {
    // Falls back to data so that SetupBounds works before anything is built. The placements must
    // come from the same rig, as layer.part indexes them.
    const SkeletonData* shown = m_built ? m_built.Get() : data.Get();
    if (!shown) return;
    for (const Rig::Layer& layer : shown->rig.layers) {
        const Pose::Placement& placement = placements[layer.part];
        const Rig::Picture* picture = placement.color.a > 0 ? layer.Find(placement.attachment, m_skin) : nullptr;
        const Sprite* sprite = picture ? shown->sprites[picture->sprite].Get() : nullptr;
        if (sprite) visit(*sprite, picture->offset, layer.part);
    }
}

Rect Skeleton::BoundsOf(const std::vector<Pose::Placement>& placements) const {
    // Starts inside out, so that the first sprite sets both corners; with no sprite it stays so
    // and the result is an empty Rect.
    Vec2 low(kInfinity), high(-kInfinity);
    ForEachSprite(placements, [&](const Sprite& sprite, Vec2 offset, int part) {
        const Pose::Placement& placement = placements[part];
        const Rect& frame = sprite.Frame();
        const Vec2 center = placement.Apply(offset + frame.Center());
        // Half the upright box around a turned frame: 4 by 2 turned by 90 degrees has right (0, 1)
        // and up (-1, 0), which gives a reach of (1, 2).
        const Vec2 reach = (glm::abs(placement.right) * frame.width + glm::abs(placement.up) * frame.height) / 2.f;
        low = glm::min(low, center - reach);
        high = glm::max(high, center + reach);
    });
    return low.x <= high.x ? Rect::FromMinMax(low, high) : Rect();
}

Rect Skeleton::PosedBounds() const { return m_built ? BoundsOf(Placements()) : SetupBounds(); }

Rect Skeleton::SetupBounds() const {
    const AssetRef<SkeletonData>& shown = m_built ? m_built : data;
    if (!shown) return {};
    // A pose of its own leaves the shared one and its flag untouched; slots and tracks have no say
    // here.
    Pose pose;
    pose.Reset(shown->rig);
    std::vector<Pose::Placement> placements;
    pose.Place(shown->rig, placements);
    return BoundsOf(placements);
}

void Skeleton::DrawParts(DrawList& list, const Mat4& matrix, Paint paint) const {
    if (!m_built) return;
    const std::vector<Pose::Placement>& placements = Placements();
    const Color tint = paint.tint;
    paint.substitutions = substitutions;
    const bool shaded = paint.material && paint.material->shader;
    const Rect frame = shaded ? PosedBounds() : Rect{};
    std::vector<Vertex> posed;
    ForEachSprite(placements, [&](const Sprite& sprite, Vec2 offset, int part) {
        // Starts from the saved tint each time, or the parts' colors would pile up in paint.
        paint.tint = tint * placements[part].color * m_slots[part].color;
        const Mat4 toSkeleton = ToMatrix(placements[part], offset);
        if (!shaded) return list.Add(sprite, matrix * toSkeleton, paint);

        // A shader's gradient, wipe or wave runs across the whole character, and not across each part.
        posed.assign(sprite.Vertices().begin(), sprite.Vertices().end());
        // Puts the vertices in the skeleton's space, in which frame is measured too, so only
        // matrix is left to apply.
        for (Vertex& vertex : posed) vertex.position = MultiplyPoint(toSkeleton, ToVec3(vertex.position));
        list.Add({.vertices = posed, .indices = sprite.Indices(), .sprite = &sprite, .frame = frame}, matrix, paint);
    });
}

void Skeleton::CheckAnimation(Checker& checker, std::string_view name) const {
    if (data) checker.ExpectName("animation", name, AnimationNames());
}

void Skeleton::CheckSkin(Checker& checker, std::string_view name) const {
    if (data) checker.ExpectName("skin", name, data->rig.skins);
}

void Skeleton::CheckFields(Checker& checker) const {
    // Without data there are no names to check against.
    if (!data) return;
    CheckAnimation(checker, animation);
    CheckSkin(checker, skin);
    for (const auto& [bone, follower] : followers) checker.ExpectName("bone", bone, data->rig.PartNames());
    for (const auto& [name, calls] : events) checker.ExpectName("keyed event", name, CueNames(data->rig.animations));
}

}  // namespace Engine
