// The file in which the device notes the popups and news that it has shown.

#include "app_shell/news/seen_ids.h"
#include "engine/storage/files.h"
#include "framework/core/constants.h"
#include "fuzz_target.h"
#include "sandbox.h"

KESTROVA_FUZZ_TARGET(seen_ids) {
    constexpr char kFile[] = "popups.data";
    constexpr int kShown = 15;
    const Fuzz::Sandbox sandbox;
    Engine::WriteFileAtomically(QY::Constants::LocalUrls::PersistentDataPath() + kFile, bytes);
    SeenIds ids(kFile);
    ids.Load();
    ids.Add(kShown);
    ids.Save();

    SeenIds reread(kFile);
    reread.Load();
    Fuzz::Expect(reread.Contains(kShown), "a shown id was forgotten");
}
