/*
 * Passes requests for atlases to a single handler, and queues those that come before one is set.
 * `SetRequestHandler` sends the queue through `Request` again, in the order of asking.
 */
#include "engine/render/sprite_atlas.h"

#include "engine/core/service.h"
#include "engine/core/type.h"

namespace Engine {
namespace {

struct AtlasRequests {
    SpriteAtlas::Handler handler;
    std::vector<std::pair<std::string, SpriteAtlas::Receiver>> waiting;
};

}  // namespace

void SpriteAtlas::Describe(Type<SpriteAtlas>& type) { type.Field("sprites", &SpriteAtlas::sprites); }
ENGINE_REGISTER(SpriteAtlas);

void SpriteAtlas::Request(std::string tag, Receiver receiver) {
    auto& requests = State<AtlasRequests>();
    if (requests.handler) return requests.handler(std::move(tag), std::move(receiver));
    requests.waiting.emplace_back(std::move(tag), std::move(receiver));
}

void SpriteAtlas::SetRequestHandler(Handler handler) {
    auto& requests = State<AtlasRequests>();
    requests.handler = std::move(handler);
    // The handler is already stored, or `Request` would queue them again. The queue is emptied
    // before the loop, so a request that does land in it meanwhile, as when the new handler is
    // empty, cannot disturb the list being walked.
    for (auto& [tag, receiver] : std::exchange(requests.waiting, {})) Request(std::move(tag), std::move(receiver));
}

AssetRef<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    // Entries that are not set are skipped, and the first of two sprites with the same name wins.
    const auto found =
        std::ranges::find_if(sprites, [&](const auto& sprite) { return sprite && sprite->Name() == name; });
    return found == sprites.end() ? nullptr : *found;
}

}  // namespace Engine
