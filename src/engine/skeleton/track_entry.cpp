/*
 * Builds a track entry; a null animation gives an empty name and a duration of 0.
 */
#include "engine/skeleton/track_entry.h"

#include "engine/animation/clip.h"

namespace Engine {

TrackEntry::TrackEntry(int track, const Clip* animation)
    : m_animation(animation),
      m_name(animation ? animation->name : ""),
      m_duration(animation ? animation->duration : 0),
      m_track(track) {}

}  // namespace Engine
