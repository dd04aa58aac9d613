#pragma once

#include "engine/core/routine.h"
#include "engine/render/texture.h"
#include "worlds/quelvo/catalogue/catalogue.h"

/// Reads catalogues and pictures from the app's resources, and from the service that the `video_service` setting names.
namespace QUELVO::VideosCatalogueDataDownloader {

std::string FetchResourcesCatalogueAsString();
/// Nothing for a text that is no catalogue.
std::optional<AppJsonInfo> AppJsonInfoFromText(std::string_view text);

/// 0 when the service gives no number.
Engine::Task<int> FetchRemoteCatalogueCurrentId();
/// Empty when the request fails, stalls or is answered with an error.
Engine::Task<std::string> FetchRemoteCatalogueAsyncAsString(int catalogueId);

/// An installed picture, if `loadFromResources`; else the cached one; else a download, which is cached for good under
/// the last segment of its address. Empty when there is none to be had.
Engine::Task<Engine::AssetRef<Engine::Texture>> GetTexture2DAsync(std::string thumbnailUrl,
                                                                  std::string folderToCacheTexture,
                                                                  bool loadFromResources);

}  // namespace QUELVO::VideosCatalogueDataDownloader
