#pragma once

#include <string>
#include <vector>

#include "pack/pack_build.h"

namespace Pack {

/// What a tune is, as a listener tells tunes apart: read from its ABC, without playing it.
struct TuneCard {
    std::string label;  ///< the file, as messages name it
    std::string key;    ///< "G", "Dm"
    std::string metre;  ///< "6/8"
    double beatsPerMinute = 0;
    /// The accompaniment under the melody: style, bass, chords and drums.
    std::string arrangement;
    std::string melody;  ///< the instruments that play the tune through in turn
    /// One time through, repeats played out, each bar as its notes alone.
    std::vector<std::string> bars;
    double seconds = 0;  ///< of the whole loop, every instrument's turn

    /// 0 below 80 beats a minute, then one band for each 20.
    int TempoBand() const;
};

/// Throws `std::runtime_error` for a header that it cannot read.
TuneCard ReadTuneCard(const std::string& label, const std::string& abc);

/// The rules that keep the app's tunes apart, in docs/content.md: each at least 45 s with a second section, each
/// unlike every other in two of key, metre, tempo band and arrangement, and no bar in two. The shipped packs' tunes
/// are held to them; a test's are not.
void CheckTunes(PackBuilds& builds);

/// The shipped tunes, in the order of their files.
std::vector<TuneCard> ShippedTunes(const PackBuilds& builds);

}  // namespace Pack
