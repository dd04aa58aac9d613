#pragma once

#include "engine/render/sprite.h"
#include "worlds/scrivel_tanzor/catalogue/picture_catalogue.h"

namespace VBSCRIVEL {

/// One colouring page.
struct ScrivelElementData {
    using Outline = Engine::AssetRef<Engine::Sprite>;

    static void Describe(Engine::Type<ScrivelElementData>& type);

    void SetId(std::string newId) { id = std::move(newId); }
    std::string SavedFilename() const { return id.empty() ? "" : id + ".png"; }

    /// When the outline fails to load, `onLoaded` is not called.
    Engine::Routine LoadSVGAssetFromAddressables(Engine::Callback<Outline> onLoaded);
    void OnTextureLoaded(Outline asset);
    void ReleaseOutline();

    std::string id;
    std::string svgAssetAddress;   ///< by default the id
    bool scaleIsVertical = false;  ///< fitted to the screen by its height, not its width
    Outline svgAsset;
    Engine::AssetRef<Engine::Texture> savedScrivelTexture2D;
    Engine::AssetRef<Engine::Sprite> savedScrivelSprite;

private:
    Engine::Event<Outline> m_onTextureLoaded;
};

struct CategoryScrivelData : Catalogues::CategoryOf<ScrivelElementData> {
    static constexpr char kIdsKey[] = "scrivelIds";

    static void Describe(Engine::Type<CategoryScrivelData>& type);

    std::vector<std::string> GetScrivelIds() const { return ElementIds(); }

    Engine::AssetRef<Engine::Sprite> categorySVGAsset;
};

/// An entry whose dates are left alone is never in range: they do not parse.
struct ScrivelOfTheWeekContainer : Catalogues::WeeklyEntry<ScrivelElementData> {
    static void Describe(Engine::Type<ScrivelOfTheWeekContainer>& type);

    ScrivelOfTheWeekContainer() { startingDate = endingDate = "dd-MM-yy"; }
};

using CategoryJsonContainer = Catalogues::CategoryRecord<CategoryScrivelData>;
using CategoriesJsonContainer = Catalogues::CategoryFile<CategoryScrivelData>;

/// The catalogue of colouring pages. Its categories and pages stay where they are for as long as it is loaded.
class ScrivelDataAsset : public Catalogues::PictureCatalogue<ScrivelDataAsset, CategoryScrivelData> {
public:
    static constexpr char kAddress[] = "ScrivelData";
    static constexpr char kFileName[] = "scrivel.json";
    static constexpr bool kWaitsAFrameAfterComparing = false;

    static void Describe(Engine::Type<ScrivelDataAsset>& type);

    ScrivelElementData* GetScrivelOfTheWeek() { return ElementOfTheWeek(scrivelOfTheWeek); }

    std::vector<ScrivelOfTheWeekContainer> scrivelOfTheWeek;
};

}  // namespace VBSCRIVEL
