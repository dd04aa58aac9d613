// The files in which the colouring and the jigsaw worlds remember which categories a child has seen.

#include "engine/storage/json.h"
#include "fuzz_target.h"
#include "worlds/scrivel_tanzor/scrivel/scrivel_data_asset.h"
#include "worlds/scrivel_tanzor/tanzor/tanzor_data_asset.h"

namespace {

/// The world writes the file anew after reading it, and the next visit reads that.
template <class File>
void ReadAndWriteBack(std::string_view bytes) {
    const std::optional<File> file = Engine::FromJson<File>(bytes);
    if (file) Fuzz::Expect(Engine::FromJson<File>(Engine::ToJson(*file)).has_value(), "marks were saved unreadable");
}

}  // namespace

KESTROVA_FUZZ_TARGET(marks) {
    ReadAndWriteBack<VBSCRIVEL::CategoriesJsonContainer>(bytes);
    ReadAndWriteBack<VBTANZOR::CategoriesJsonContainer>(bytes);
}
