#pragma once

#include <cstdlib>
#include <string_view>

#include "engine/render/detail/frame_batches.h"

namespace Engine {

/// For finding what costs what in drawing: `KESTROVA_LEAVE_OUT`, a comma-separated list of the kinds of drawing that
/// are not drawn (blended, unblended, shaded, recoloured, other_blends), `still` for no still picture, `sampling` for
/// drawings that read no picture, each pixel a colour of its place in it, which tells what filtering costs, and
/// `baking` for recoloured drawings recoloured in every frame rather than shown from their baked pictures.
struct LeftOut {
    bool blended = false;
    bool unblended = false;
    bool shaded = false;
    bool recoloured = false;
    bool otherBlends = false;
    bool still = false;
    bool sampling = false;
    bool baking = false;

    static const LeftOut& Asked() {
        static const LeftOut asked = [] {
            const char* given = std::getenv("KESTROVA_LEAVE_OUT");
            const std::string_view list = given ? given : "";
            const auto has = [list](std::string_view kind) {
                for (size_t start = 0; start <= list.size();) {
                    const size_t end = std::min(list.find(',', start), list.size());
                    if (list.substr(start, end - start) == kind) return true;
                    start = end + 1;
                }
                return false;
            };
            return LeftOut{has("blended"),      has("unblended"), has("shaded"),   has("recoloured"),
                           has("other_blends"), has("still"),     has("sampling"), has("baking")};
        }();
        return asked;
    }

    bool Has(const BatchState& state) const {
        if (state.program.shader) return shaded;
        if (state.program.weightMasks > 0) return recoloured;
        if (state.blend == BlendMode::Replace) return unblended;
        return state.blend == BlendMode::Normal ? blended : otherBlends;
    }
};

}  // namespace Engine
