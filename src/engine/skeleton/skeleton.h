#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/behaviour.h"
#include "engine/skeleton/animation_tracks.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/skeleton_data.h"

namespace Engine {

/// An animated character: what `SkeletonAnimation` (in the world) and `SkeletonGraphic` (in UI) have in common.
/// It can be used before it wakes. Its pose is always the set-up pose with the tracks' present animations on top, so
/// nothing is left over from an earlier animation or skin.
class Skeleton : public AnimationTracks {
public:
    /// Starts afresh with other data, or none: no tracks, the plain skin, the set-up pose. Listeners stay.
    void SetData(AssetRef<SkeletonData> value);

    /// On track 0, looping if `loop` says so. Does nothing if that animation is already looping there, and clears the
    /// track for an empty name.
    void SetAnimationName(std::string_view name);
    /// Of track 0; empty when it plays nothing.
    std::string AnimationName() const;
    /// Plays `name` once on track 0 and then loops `next`.
    Ref<TrackEntry> PlayThen(std::string_view name, std::string_view next);

    bool HasAnimation(std::string_view name) const { return data && data->rig.FindAnimation(name); }
    /// Seconds; 0 for an unknown name.
    float AnimationDuration(std::string_view name) const;
    std::vector<std::string> AnimationNames() const;

    bool HasSkin(std::string_view name) const { return data && data->rig.FindSkin(name); }
    /// An empty name is the plain skin. An unknown one is logged as an error.
    void SetSkin(std::string_view name);

    /// Multiplies the colour that animations give the slot. False when there is no such slot.
    bool SetSlotColor(std::string_view slot, Color color);
    /// White when there is no such slot.
    Color SlotColor(std::string_view slot);
    /// What the slot shows wherever no animation says otherwise; "none" hides it. False for an unknown name.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    /// What the slot shows now.
    std::string Attachment(std::string_view slot);
    /// Undoes `SetSlotColor` and `SetAttachment`.
    void ResetSlots();

    /// Right at any time. Nothing when there is no such bone.
    std::optional<Vec3> BoneWorldPosition(std::string_view bone);

    /// For the `Check` of a component that names animations or skins: `skeleton->CheckAnimation(checker, idleName)`.
    /// Empty names pass, and so does any name while the skeleton has no data.
    void CheckAnimation(Checker& checker, std::string_view name) const;
    void CheckSkin(Checker& checker, std::string_view name) const;

    /// The engine calls this in every frame while the component is enabled.
    void Advance(float seconds);

    AssetRef<SkeletonData> data;  ///< change it with `SetData`
    std::string skin;             ///< change it with `SetSkin`
    std::string animation;        ///< what track 0 plays at first
    bool loop = true;
    /// Starts `animation` at a random time, so that a crowd does not move as one.
    bool randomStart = false;
    std::vector<ColorSubstitution> substitutions;
    /// Objects that are carried by the bones that they are listed under: a hat, a held thing.
    std::map<std::string, Ref<Transform>> followers;
    Event<> onUpdated;  ///< after each frame's animation

protected:
    template <class T>
    static void DescribeSkeleton(Type<T>& type);

    /// From the skeleton's space into the world.
    virtual Mat4 SkeletonToWorld() const = 0;

    void StartAnimating();
    void StopAnimating();
    /// Round what shows now, in the skeleton's space.
    Rect PosedBounds() const;
    /// Round the set-up pose in the present skin.
    Rect SetupBounds() const;
    void DrawParts(DrawList& list, const Mat4& matrix, Paint paint) const;

private:
    /// What code has set on a slot.
    struct Slot {
        Color color;
        std::optional<int> attachment;
    };

    void Prepare() override;
    const Clip* RequireAnimation(std::string_view name) override;
    void Build();
    std::optional<int> FindPart(std::string_view name);
    const std::vector<Pose::Placement>& Placements() const;
    template <class Function>
    void ForEachSprite(const std::vector<Pose::Placement>& placements, Function visit) const;
    Rect BoundsOf(const std::vector<Pose::Placement>& placements) const;
    void CarryFollowers();
    void CheckFields(Checker& checker) const;

    AssetRef<SkeletonData> m_built;  ///< the data that the tracks and slots belong to
    std::vector<Slot> m_slots;
    int m_skin = 0;
    // The pose is worked out only when something asks for it.
    mutable bool m_poseStale = true;
    mutable Pose m_pose;
    mutable std::vector<Pose::Placement> m_placements;
};

template <class T>
void Skeleton::DescribeSkeleton(Type<T>& type) {
    type.Field("data", &Skeleton::data);
    type.Field("skin", &Skeleton::skin);
    type.Field("animation", &Skeleton::animation);
    type.Field("loop", &Skeleton::loop);
    type.Field("randomStart", &Skeleton::randomStart);
    type.Field("timeScale", &Skeleton::timeScale);
    type.Field("defaultMix", &Skeleton::defaultMix);
    type.Field("substitutions", &Skeleton::substitutions);
    type.Field("followers", &Skeleton::followers);
    type.Field("events", &Skeleton::events);
    type.Field("onEvent", &Skeleton::onEvent);
    type.Field("onComplete", &Skeleton::onComplete);
    type.Operation("Play", [](T& self, const std::string& name) { self.SetAnimation(0, name, false); });
    type.Operation("Loop", [](T& self, const std::string& name) { self.SetAnimation(0, name, true); });
    type.Operation("PlayThen",
                   [](T& self, const std::string& name, const std::string& next) { self.PlayThen(name, next); });
    type.Operation("SetSkin", [](T& self, const std::string& name) { self.SetSkin(name); });
    type.Operation("SetTimeScale", [](T& self, float scale) { self.timeScale = scale; });
    type.Check([](const T& self, Checker& checker) { self.CheckFields(checker); });
}

}  // namespace Engine
