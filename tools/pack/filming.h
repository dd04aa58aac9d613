#pragma once

#include "pack/packer.h"

namespace Pack {

/// Plays each scene of the pack `cartoons` that holds a `Film`, off screen, and encodes it as
/// videos/<scene>/index.m3u8 in the output folder. Filming is slow, so it is redone only when that pack's own bundle
/// changes. No `Engine::Runtime` may exist. Throws on failure.
void FilmCartoons(const PackBuilds& builds, const PackerOptions& options);

}  // namespace Pack
