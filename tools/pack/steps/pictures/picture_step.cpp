/*
 * Turns an SVG file into one encoded sheet with a sprite and a texture entry for each of its
 * sprites, or into a preview image. Both paths parse the text afresh.
 */
#include "pack/step.h"
#include "pack/steps/pictures/sheet_builder.h"
#include "pack/steps/pictures/sheet_preview.h"

namespace Pack {
namespace {

// The try covers the whole body, so an ArtError from parsing or from building is reported at its
// line of the SVG.
void PackPictures(Job& job) try {
    const Engine::PackedSheet sheet = BuildSheet(SvgSheet::Parse(job.Text()));
    job.Emit("sheet", "", {}, sheet.Encode());
    for (const Engine::PackedSprite& sprite : sheet.sprites) {
        // These entries carry a name and no data; the encoded bytes went out with the sheet.
        job.Emit("sprite", sprite.name, {});
        job.Emit("texture", sprite.name, {});
    }
} catch (const ArtError& error) {
    job.Fail(error.line, error.what());
}

void PreviewPictures(Job& job, const std::filesystem::path& png) try {
    WriteSheetPreview(SvgSheet::Parse(job.Text()), png);
} catch (const ArtError& error) {
    job.Fail(error.line, error.what());
}

const StepRegistration kStep(
    {.folder = "art", .endings = {".svg"}, .pack = PackPictures, .preview = PreviewPictures, .version = 2});

}  // namespace
}  // namespace Pack
