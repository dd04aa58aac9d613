/*
 * Maps readable names to General MIDI numbers, with one table for melodic instruments and one for
 * drums. The tables are separate because they share names with different numbers: "tom" is program
 * 117 but drum key 47, and "whistle" is 78 or 72. Each lookup must therefore use the table for its
 * kind of track.
 */
#include "pack/steps/sound/instruments.h"

#include "pack/steps/sound/words.h"

namespace Pack::Sound {
namespace {

// A row of either table. The number is a program in the first and a key in the second.
struct Numbered {
    std::string_view name;
    int number;
};

// clang-format off
constexpr Numbered kInstruments[] = {
    {"piano", 0}, {"honky_tonk", 3}, {"electric_piano", 4}, {"harpsichord", 6}, {"clavinet", 7},
    {"celesta", 8}, {"glockenspiel", 9}, {"music_box", 10}, {"vibraphone", 11}, {"marimba", 12}, {"xylophone", 13},
    {"tubular_bells", 14}, {"dulcimer", 15},
    {"organ", 16}, {"church_organ", 19}, {"reed_organ", 20}, {"accordion", 21}, {"harmonica", 22},
    {"guitar", 24}, {"steel_guitar", 25}, {"jazz_guitar", 26}, {"electric_guitar", 27}, {"muted_guitar", 28},
    {"bass", 32}, {"electric_bass", 33}, {"fretless_bass", 35}, {"slap_bass", 36}, {"synth_bass", 38},
    {"violin", 40}, {"viola", 41}, {"cello", 42}, {"contrabass", 43}, {"tremolo_strings", 44}, {"pizzicato", 45},
    {"harp", 46}, {"timpani", 47}, {"strings", 48}, {"slow_strings", 49}, {"choir", 52}, {"oohs", 53},
    {"orchestra_hit", 55},
    {"trumpet", 56}, {"trombone", 57}, {"tuba", 58}, {"muted_trumpet", 59}, {"french_horn", 60}, {"brass", 61},
    {"soprano_sax", 64}, {"sax", 65}, {"tenor_sax", 66}, {"baritone_sax", 67}, {"oboe", 68}, {"english_horn", 69},
    {"bassoon", 70}, {"clarinet", 71},
    {"piccolo", 72}, {"flute", 73}, {"recorder", 74}, {"pan_flute", 75}, {"bottle", 76}, {"shakuhachi", 77},
    {"whistle", 78}, {"ocarina", 79},
    {"square_lead", 80}, {"saw_lead", 81}, {"calliope", 82}, {"new_age_pad", 88}, {"warm_pad", 89}, {"halo_pad", 94},
    {"crystal", 98}, {"atmosphere", 99}, {"goblins", 101},
    {"sitar", 104}, {"banjo", 105}, {"shamisen", 106}, {"koto", 107}, {"kalimba", 108}, {"bagpipe", 109},
    {"fiddle", 110},
    {"tinkle_bell", 112}, {"agogo", 113}, {"steel_drums", 114}, {"woodblock", 115}, {"taiko", 116}, {"tom", 117},
    {"reverse_cymbal", 119},
    {"breath", 121}, {"seashore", 122}, {"bird", 123}, {"telephone", 124}, {"helicopter", 125}, {"applause", 126}};

// On the percussion channel the key chooses the drum instead of a pitch, so these are note
// numbers: playing key 36 strikes the kick.
constexpr Numbered kDrums[] = {
    {"kick", 36}, {"stick", 37}, {"snare", 38}, {"clap", 39}, {"low_tom", 41}, {"hat", 42}, {"open_hat", 46},
    {"tom", 47}, {"cymbal", 49}, {"high_tom", 50}, {"ride", 51}, {"tambourine", 54}, {"cowbell", 56},
    {"vibraslap", 58}, {"bongo", 60}, {"low_bongo", 61}, {"conga", 63}, {"low_conga", 64}, {"agogo", 67},
    {"cabasa", 69}, {"maracas", 70}, {"whistle", 72}, {"guiro", 74}, {"claves", 75}, {"woodblock", 76},
    {"low_woodblock", 77}, {"cuica", 79}, {"triangle", 81}, {"shaker", 82}, {"sleigh_bells", 83}, {"bell_tree", 84},
    {"castanets", 85}};
// clang-format on

}  // namespace

// Programs count from 0 here, while the General MIDI list counts from 1: "music_box" gives 10 and
// is listed as 11. Not all programs have a name, so 1 and 2 cannot be reached.
int InstrumentProgram(std::string_view name) { return Named(kInstruments, name, "instrument").number; }

int DrumKey(std::string_view name) { return Named(kDrums, name, "drum").number; }

}  // namespace Pack::Sound
