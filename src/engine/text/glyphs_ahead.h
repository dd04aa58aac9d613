#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Label;

/// What a label in a sleeping tree will show once its object wakes: the text of its `LocalizedText`'s key, else its
/// own.
std::string TextOnWaking(const Label& label, const SceneObject& owner);

/// Rasterises the glyphs of every text in a tree, shown yet or not, on the workers, a few handed out in each frame, so
/// that the frame that first shows a screen of them does not rasterise them all; done once the atlas holds them. A
/// localised text is taken in the language selected now. The tree may be a template's, or go away meanwhile: its texts
/// are laid out as the task starts. `textOf` stands in for `TextOnWaking` where other components fill the labels.
///
///     co_await RasteriseGlyphsAhead(&tour->Root());
using TextOfLabel = std::function<std::string(const Label& label, const SceneObject& owner)>;
Task<> RasteriseGlyphsAhead(Ref<SceneObject> tree, TextOfLabel textOf = TextOnWaking);

}  // namespace Engine
