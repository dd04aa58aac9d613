#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/text/language.h"

/// The app's texts by key: every texts/*.tsv of every pack that is on the device, merged into one table.
namespace Engine::Localization {

/// In the selected language, else in English, else the key itself.
std::string Get(std::string_view key);
/// The same in a given language, which need not be the selected one: a language's own name, for instance.
std::string GetIn(std::string_view key, Language language);
bool Has(std::string_view key);

/// English until another is selected.
Language Selected();
/// English and the others that have texts, in the order of their numbers.
std::vector<Language> Supported();
/// The position of `Selected` in `Supported`.
int SelectedIndex();
/// A language that is not supported, or a position that does not exist, selects English.
void Select(Language language);
void SelectAt(int index);
/// Supported or not; English when the table has no number for it.
Language DeviceLanguage();

/// Adds the texts of a tab-separated table (see `TextTable`), over those of the packs, and tells the listeners.
void Import(std::string_view table);

/// Calls it now, and after each change of language for as long as its owner lives.
void Register(Callback<> onLocalize);
void Unregister(Lifetime owner);

}  // namespace Engine::Localization
