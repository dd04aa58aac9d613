#pragma once

#include "engine/render/sprite.h"
#include "worlds/scrivel_tanzor/catalogue/picture_catalogue.h"

namespace Engine {
class Text;
}

namespace VBTANZOR {

/// One jigsaw picture. In data, its id alone will do.
struct TanzorElementData {
    using OnTexture = Engine::Callback<Engine::AssetRef<Engine::Texture>>;

    static void Describe(Engine::Type<TanzorElementData>& type);

    /// When the picture fails to load, `onLoaded` is not called. `debugText` gets a developer's notes on the way.
    Engine::Routine LoadTextureFromRemote(OnTexture onLoaded, Engine::Ref<Engine::Text> debugText = {});
    void OnTextureLoaded(Engine::AssetRef<Engine::Texture> loaded);

    std::string id;
    std::string resourcePath;  ///< the picture's address; by default the id
    Engine::AssetRef<Engine::Texture> texture;

private:
    Engine::Event<Engine::AssetRef<Engine::Texture>> m_onTextureLoaded;
};

struct CategoryTanzorData : Catalogues::CategoryOf<TanzorElementData> {
    static constexpr char kIdsKey[] = "tanzorIds";

    static void Describe(Engine::Type<CategoryTanzorData>& type);

    std::vector<std::string> GetTanzorIds() const { return ElementIds(); }

    Engine::AssetRef<Engine::Sprite> categorySVGAssetImage;
};

using TanzorOfTheWeekContainer = Catalogues::WeeklyEntry<TanzorElementData>;
using CategoryJsonContainer = Catalogues::CategoryRecord<CategoryTanzorData>;
using CategoriesJsonContainer = Catalogues::CategoryFile<CategoryTanzorData>;

namespace Managers {

/// The catalogue of jigsaws. Its categories and elements stay where they are for as long as it is loaded.
class TanzorDataAsset : public Catalogues::PictureCatalogue<TanzorDataAsset, CategoryTanzorData> {
public:
    static constexpr char kAddress[] = "TanzorData";
    static constexpr char kFileName[] = "tanzor.json";
    static constexpr bool kWaitsAFrameAfterComparing = true;

    static void Describe(Engine::Type<TanzorDataAsset>& type);

    TanzorElementData* GetTanzorOfTheWeek() { return ElementOfTheWeek(tanzorOfTheWeek); }

    Engine::Color frameColor{1, 235 / 255.f, 4 / 255.f, 1};  ///< of the thumbnails
    std::vector<TanzorOfTheWeekContainer> tanzorOfTheWeek;
};

}  // namespace Managers

}  // namespace VBTANZOR
