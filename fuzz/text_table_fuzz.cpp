// A table of texts, as the server sends the news' texts and the data folder keeps them.

#include "engine/text/localization.h"
#include "fuzz_target.h"
#include "sandbox.h"

KESTROVA_FUZZ_TARGET(text_table) {
    const Fuzz::Sandbox sandbox;
    Engine::Localization::Import(bytes);
}
