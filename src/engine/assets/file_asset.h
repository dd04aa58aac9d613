#pragma once

#include <string_view>

#include "engine/assets/asset_loader.h"
#include "engine/core/asset.h"

namespace Engine {

/// Any file of a pack's files/ folder, byte for byte: JSON, plain text, a video.
class FileAsset : public Asset {
public:
    std::string_view Text() const { return bytes.view; }

    PackedBytes bytes;
};

}  // namespace Engine
