// The loaders of the kinds that need no pack step: templates, data assets and plain files.

#include "engine/assets/asset_id.h"
#include "engine/assets/asset_loader.h"
#include "engine/assets/file_asset.h"
#include "engine/scene/template.h"
#include "engine/scene/tree_reader.h"

namespace Engine {
namespace {

void ReadTemplate(Template& asset, PackedAsset& packed, ReadContext& context) {
    asset.SetRoot(ReadTree(packed.data, context));
}

void CheckTemplate(const PackedAsset& packed, ReadContext& context) { CheckTree(packed.data, context); }

const LoaderRegistration<Template> kTemplateLoader(std::string(kTemplateKind), ReadTemplate, {}, CheckTemplate);

const LoaderRegistration<FileAsset> kFileLoader(std::string(kFileKind),
                                                [](FileAsset& asset, PackedAsset& packed, ReadContext&) {
                                                    asset.bytes = packed.bytes;
                                                });

// Reports through the context, along with the registered data asset types as the names to choose
// from.
void FailUnknownDataType(const PackedAsset& packed, ReadContext& context) {
    const Value& typeName = packed.data["type"];
    context.FailUnknown(typeName, "data asset type", typeName.Text(), RegisteredTypeNames(TypeInfo::Kind::DataAsset));
}

// Null when the type is not registered or MakeAsset makes nothing of it; both are reported as an
// unknown type.
AssetRef<Asset> MakeDataAsset(const PackedAsset& packed, ReadContext& context) {
    const TypeInfo* type = FindType(packed.data["type"].Text());
    AssetRef<Asset> asset = type ? MakeAsset(*type) : nullptr;
    if (!asset) FailUnknownDataType(packed, context);
    return asset;
}

/// What `MakeDataAsset` and `FillDataAsset` would report, with nothing made.
void CheckDataAsset(const PackedAsset& packed, ReadContext& context) {
    const TypeInfo* type = FindType(packed.data["type"].Text());
    // Takes the place of calling MakeAsset: a type without a construct function, or of a kind that
    // is no asset, counts as unknown.
    const bool makes =
        type && type->construct && (type->kind == TypeInfo::Kind::DataAsset || type->kind == TypeInfo::Kind::Asset);
    if (!makes) return FailUnknownDataType(packed, context);
    type->Check(packed.data["fields"], context);
}

void FillDataAsset(Asset& asset, PackedAsset& packed, ReadContext& context) {
    const Value& fields = packed.data["fields"];
    // The cast to void* gives the address of the whole object, which can differ from that of its
    // Asset base. Read and Verify take it untyped, along with the object's own type.
    void* self = dynamic_cast<void*>(&asset);
    asset.GetType().Read(fields, self, context);
    // Comes after Read because it is given the object with its fields filled in.
    asset.GetType().Verify(fields, self, context);
}

// Initialising this constant is what runs the registration, once, during static initialisation;
// its value is not used.
const bool kDataLoader = [] {
    RegisterLoader({.kind = std::string(kDataKind),
                    .type = &TypeOf<DataAsset>(),
                    .make = MakeDataAsset,
                    .fill = FillDataAsset,
                    .readWhole = CheckDataAsset});
    return true;
}();

}  // namespace
}  // namespace Engine
