#pragma once

#include "engine/animation/animator_graph.h"

namespace Engine {

/// A small state machine of clips: a file of a pack's animators/ folder.
class AnimatorController : public Asset, public AnimatorGraph {};

/// A controller of one state, written where it is used.
struct InlineClip {
    AssetRef<AnimatorController> controller;
};

template <>
struct Codec<InlineClip> {
    static std::string Name() { return "clip"; }
    static void Read(const Value& from, InlineClip& to, ReadContext& context);
};

}  // namespace Engine
