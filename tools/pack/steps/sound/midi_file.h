#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Pack::Sound {

/// A MIDI file as abc2midi writes it, read just far enough to time it and to balance its channels.
class MidiFile {
public:
    static constexpr int kDrumChannel = 9;
    using Gains = std::array<float, 16>;  ///< 0..1 for each channel

    explicit MidiFile(std::string bytes);

    const std::string& Bytes() const { return m_bytes; }
    /// The written length, closing rests included.
    double Quarters() const;
    double Seconds() const;
    /// Those that have notes.
    std::set<int> Channels() const;
    /// The file with its notes struck more softly.
    std::string WithGains(const Gains& gains) const;

private:
    struct Note {
        int channel;
        std::size_t velocityOffset;
    };

    std::uint32_t Fixed(int size);
    std::uint32_t Variable();
    void ReadTrack();

    std::string m_bytes;
    std::size_t m_cursor = 0;
    std::uint32_t m_ticksPerQuarter = 0;
    std::uint32_t m_lastTick = 0;
    std::map<std::uint32_t, double> m_secondsPerQuarter = {{0, 0.5}};  ///< from each tick on
    std::vector<Note> m_notes;
};

}  // namespace Pack::Sound
