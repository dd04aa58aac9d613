/*
 * Walks the bytes of a MIDI file once, at construction, and keeps the last tick, the tempo changes
 * and the place of each note's velocity byte. The reading methods share one cursor, so they must
 * run in the order of the bytes. Lengths are worked out later from what was kept, and rebalancing
 * overwrites velocities in a copy.
 */
#include "pack/steps/sound/midi_file.h"

#include <algorithm>
#include <cmath>

namespace Pack::Sound {
namespace {

constexpr std::size_t kDivisionOffset = 12;
constexpr std::uint32_t kNoteOn = 0x90;
constexpr std::uint32_t kProgramChange = 0xC0;
constexpr std::uint32_t kChannelPressure = 0xD0;
constexpr std::uint32_t kSystem = 0xF0;
constexpr std::uint32_t kMeta = 0xFF;
constexpr std::uint32_t kTempo = 0x51;
constexpr double kStepsPerQuarter = 4;  ///< abc2midi pads a track by a few ticks, which rounding to these takes off

}  // namespace

MidiFile::MidiFile(std::string bytes) : m_bytes(std::move(bytes)), m_cursor(kDivisionOffset) {
    // This leaves the cursor at byte 14, where the first track starts.
    m_ticksPerQuarter = Fixed(2);
    while (m_cursor < m_bytes.size()) ReadTrack();
}

double MidiFile::Quarters() const {
    // At 480 ticks a quarter, a last tick of 7685 makes 64.04 steps, rounded to 64: 16 quarters.
    return std::round(kStepsPerQuarter * m_lastTick / m_ticksPerQuarter) / kStepsPerQuarter;
}

double MidiFile::Seconds() const {
    double seconds = 0;
    double until = Quarters();
    // Going backwards, each tempo lasts from its own tick to the start of the one after it. A
    // tempo beyond the rounded end is clamped to it and adds nothing.
    for (auto tempo = m_secondsPerQuarter.rbegin(); tempo != m_secondsPerQuarter.rend(); ++tempo) {
        const double from = std::min(double(tempo->first) / m_ticksPerQuarter, until);
        seconds += (until - from) * tempo->second;
        until = from;
    }
    return seconds;
}

std::set<int> MidiFile::Channels() const {
    std::set<int> channels;
    for (const Note& note : m_notes) channels.insert(note.channel);
    return channels;
}

/// A SoundFont's amplitude goes with the square of the velocity.
std::string MidiFile::WithGains(const Gains& gains) const {
    std::string bytes = m_bytes;
    for (const Note& note : m_notes) {
        char& velocity = bytes[note.velocityOffset];
        // A gain of 0.25 turns a velocity of 100 into 50.
        velocity = static_cast<char>(std::lround(velocity * std::sqrt(gains[note.channel])));
    }
    return bytes;
}

std::uint32_t MidiFile::Fixed(int size) {
    std::uint32_t number = 0;
    while (size-- > 0) number = number << 8 | static_cast<unsigned char>(m_bytes.at(m_cursor++));
    return number;
}

std::uint32_t MidiFile::Variable() {
    for (std::uint32_t number = 0;;) {
        const std::uint32_t byte = Fixed(1);
        // Seven bits a byte, the high bit meaning "more follows": 0x83 0x60 is 3 * 128 + 96 = 480.
        number = number << 7 | (byte & 0x7F);
        if (byte < 0x80) return number;
    }
}

void MidiFile::ReadTrack() {
    m_cursor += std::string_view("MTrk").size();
    const std::size_t size = Fixed(4);
    const std::size_t end = m_cursor + size;
    for (std::uint32_t tick = 0; m_cursor < end;) {
        tick += Variable();
        m_lastTick = std::max(m_lastTick, tick);
        const std::uint32_t status = Fixed(1);
        const std::uint32_t kind = status & 0xF0;
        if (kind == kSystem) {
            // Only a meta event has a type byte before its length, so the second read must not
            // happen for other system events.
            const bool isTempo = status == kMeta && Fixed(1) == kTempo;
            const std::uint32_t length = Variable();
            // Reads the payload of every system event, if only to move the cursor past it.
            const std::uint32_t microseconds = Fixed(length);
            if (isTempo) m_secondsPerQuarter[tick] = microseconds / 1e6;
            continue;
        }
        m_cursor += kind == kProgramChange || kind == kChannelPressure ? 1 : 2;
        // Both data bytes are behind the cursor now, and the velocity is the second.
        if (kind == kNoteOn) m_notes.push_back({int(status & 0x0F), m_cursor - 1});
    }
}

}  // namespace Pack::Sound
