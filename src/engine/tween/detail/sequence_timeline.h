#pragma once

#include "engine/tween/detail/timeline.h"

namespace Engine {

/// Drives other timelines, and makes calls, at set times of its own leg.
class SequenceTimeline final : public Timeline {
public:
    SequenceTimeline();

    /// Lengthens it, and gives the time at which the new stretch starts.
    float Append(float seconds);
    float LastAppendTime() const { return m_lastAppendTime; }
    void Insert(float time, Ref<Timeline> member);
    void InsertCall(float time, Callback<> call);

    void StartOver() override;
    void Drop() override;
    bool IsOrphaned() const override;

private:
    struct Entry {
        enum class Stage { Ahead, Running, Passed };

        float start = 0;
        float end = 0;
        Ref<Timeline> member;
        Callback<> call;
        Stage stage = Stage::Ahead;
    };

    void NextLeg() override;
    void Show(float progress) override;
    void ShowStart() override;
    void KillMembers() override;

    void Add(Entry entry);
    void RewindMembersAfter(float time);
    void Play(Entry& entry, float time);
    void StartMembersOver();

    std::vector<Entry> m_entries;  ///< by start, then in the order of adding
    float m_lastAppendTime = 0;
    bool m_hasMembers = false;
};

}  // namespace Engine
