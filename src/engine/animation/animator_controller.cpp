/*
 * Fills animator controllers from data, either from a packed "animator" asset or from a clip
 * written inline. Both end in `AnimatorGraph::Read`.
 */
#include "engine/animation/animator_controller.h"

#include "engine/assets/asset_loader.h"

namespace Engine {
namespace {

void Load(AnimatorController& controller, PackedAsset& packed, ReadContext& context) {
    controller.Read(packed.data, context);
}

// Reads into a temporary graph, which exercises the whole file without making a controller.
void ReadWhole(const PackedAsset& packed, ReadContext& context) { AnimatorGraph().Read(packed.data, context); }

const LoaderRegistration<AnimatorController> kLoader("animator", Load, {}, ReadWhole);

}  // namespace

void Codec<InlineClip>::Read(const Value& from, InlineClip& to, ReadContext& context) {
    to.controller = nullptr;
    if (from.IsNull()) return;
    Value file;
    // Wraps the clip as the only state, named "clip", so that the ordinary reader can take it.
    file.Set("states", Value::Map()).Set("clip", from);
    // A controller is an object, which only the main thread may make.
    if (context.IsDry()) return AnimatorGraph().Read(file, context);
    to.controller = MakeAsset<AnimatorController>();
    to.controller->Read(file, context);
}

}  // namespace Engine
