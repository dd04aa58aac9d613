// The cartoons' catalogue, as the video service sends it, sorted for today as the browser does.

#include "fuzz_target.h"
#include "sandbox.h"
#include "worlds/quelvo/catalogue/catalogue.h"
#include "worlds/quelvo/catalogue/videos_catalogue_data_downloader.h"

namespace {

/// The browser's own number of days, for the fuzzer only needs both sides of the line.
constexpr int kDaysToBeNew = 7;

}  // namespace

KESTROVA_FUZZ_TARGET(videos) {
    const Fuzz::Sandbox sandbox;
    std::optional<AppJsonInfo> catalogue = QUELVO::VideosCatalogueDataDownloader::AppJsonInfoFromText(bytes);
    if (!catalogue) return;
    QUELVO::KeepWebStreams(catalogue->channels);
    QUELVO::KeepLanguage(catalogue->channels, "en");
    QUELVO::ArrangeForToday(catalogue->channels, kDaysToBeNew);
}
