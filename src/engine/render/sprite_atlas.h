#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Sprites that are bound late: asked for by the atlas's tag, then picked by name. A sprite that a field names needs
/// none of this, since it is always loaded with its sheet.
///
///     type: SpriteAtlas
///     address: Marisel/Atlas/bubbles.spriteatlas
///     sprites: [bubbles#crab, bubbles#shell]
class SpriteAtlas : public DataAsset {
public:
    using Receiver = Callback<AssetRef<SpriteAtlas>>;
    using Handler = Callback<std::string, Receiver>;

    static void Describe(Type<SpriteAtlas>& type);

    /// Asks the handler for the atlas with this tag. A request may stay unanswered; one made while there is no
    /// handler waits for one.
    static void Request(std::string tag, Receiver receiver);
    static void SetRequestHandler(Handler handler);

    /// Nothing when it has none of that name.
    AssetRef<Sprite> GetSprite(std::string_view name) const;

    std::vector<AssetRef<Sprite>> sprites;
};

}  // namespace Engine
