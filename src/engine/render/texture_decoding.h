#pragma once

#include <filesystem>
#include <string>

#include "engine/core/routine.h"
#include "engine/render/texture.h"

namespace Engine {

/// Decodes a PNG or JPEG file's bytes on a worker, and gives the lazy texture (`Texture::Decode`) in a later frame;
/// empty if they are neither, or beyond the limits of their use. A picture of some size takes a frame's time or more
/// to decode, which a panel that shows several as it opens would otherwise spend in one frame.
Task<AssetRef<Texture>> DecodeInBackground(std::string file, PictureLimits limits, TextureOptions options = {});
/// The same for a file that a worker reads first; empty if it cannot be read, or is larger than its use allows.
Task<AssetRef<Texture>> ReadInBackground(std::filesystem::path file, PictureLimits limits, TextureOptions options = {});

}  // namespace Engine
