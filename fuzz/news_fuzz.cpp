// The news list, as the server sends it and the data folder keeps it.

#include "app_shell/news/news_manager.h"
#include "engine/storage/json.h"
#include "fuzz_target.h"
#include "sandbox.h"

KESTROVA_FUZZ_TARGET(news) {
    const Fuzz::Sandbox sandbox;
    const auto news = Engine::FromJson<QY::NewsManager::NewsContainer>(bytes);
    if (!news) return;
    for (const NewsElement& item : news->NewsList) item.IsInRange();
}
