// The loaders of the kinds that need no pack step: templates, data assets and plain files.

#include "engine/assets/asset_id.h"
#include "engine/assets/asset_loader.h"
#include "engine/assets/file_asset.h"
#include "engine/scene/template.h"
#include "engine/scene/tree_reader.h"

namespace Engine {
namespace {

const LoaderRegistration<Template> kTemplateLoader(std::string(kTemplateKind),
                                                   [](Template& asset, PackedAsset& packed, ReadContext& context) {
                                                       asset.SetRoot(ReadTree(packed.data, context));
                                                   });

const LoaderRegistration<FileAsset> kFileLoader(std::string(kFileKind),
                                                [](FileAsset& asset, PackedAsset& packed, ReadContext&) {
                                                    asset.bytes = packed.bytes;
                                                });

AssetRef<Asset> MakeDataAsset(const PackedAsset& packed, ReadContext& context) {
    const Value& typeName = packed.data["type"];
    const TypeInfo* type = FindType(typeName.Text());
    AssetRef<Asset> asset = type ? MakeAsset(*type) : nullptr;
    if (!asset) {
        context.FailUnknown(typeName, "data asset type", typeName.Text(),
                            RegisteredTypeNames(TypeInfo::Kind::DataAsset));
    }
    return asset;
}

void FillDataAsset(Asset& asset, PackedAsset& packed, ReadContext& context) {
    const Value& fields = packed.data["fields"];
    void* self = dynamic_cast<void*>(&asset);
    asset.GetType().Read(fields, self, context);
    asset.GetType().Verify(fields, self, context);
}

const bool kDataLoader = [] {
    RegisterLoader(
        {.kind = std::string(kDataKind), .type = &TypeOf<DataAsset>(), .make = MakeDataAsset, .fill = FillDataAsset});
    return true;
}();

}  // namespace
}  // namespace Engine
