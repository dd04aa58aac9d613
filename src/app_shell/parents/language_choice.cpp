// The parent's choice of language, and how it comes back at the next launch.

#include "app_shell/ui/canvas_tools.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/localization.h"
#include "engine/ui/dropdown.h"

using namespace Engine;

namespace {

constexpr char kCustomLanguage[] = "custom_language", kSystemLanguage[] = "system_language";

/// A parent looks for their own language by the name it has in that language, whatever the app speaks now.
std::string OwnName(Language language) {
    using enum Language;
    static const std::pair<Language, std::string_view> kOwnNames[] = {
        {English, "English"}, {French, "Français"},      {German, "Deutsch"},
        {Spanish, "Español"}, {Portuguese, "Português"}, {Italian, "Italiano"},
        {Swedish, "Svenska"}, {Polish, "Polski"},        {Turkish, "Türkçe"},
        {Romanian, "Română"}, {Dutch, "Nederlands"},     {Danish, "Dansk"},
        {Norwegian, "Norsk"}, {Finnish, "Suomi"},        {Catalan, "Català"},
        {Czech, "Čeština"},   {Hungarian, "Magyar"},     {Indonesian, "Bahasa Indonesia"},
    };
    for (const auto& [known, name] : kOwnNames) {
        if (known == language) return std::string(name);
    }
    std::string name = LanguageName(language);
    std::ranges::replace(name, '_', ' ');
    return name;
}

}  // namespace

/// Selects the language that a parent chose, or else the device's. It belongs in the manager scene.
class CustomSaveLanguagePreference : public Behaviour {
public:
    static void Describe(Type<CustomSaveLanguagePreference>& type) {
        type.Order(-500);  // before anything starts that goes by the language
        type.Operation("ResetCustomLanguage", &CustomSaveLanguagePreference::ResetCustomLanguage);
    }

    void ResetCustomLanguage() { StoredSettings::Delete(kCustomLanguage); }

private:
    void Start() override {
        const int deviceLanguage = static_cast<int>(Localization::DeviceLanguage());
        StoredSettings::SetInt(kSystemLanguage, deviceLanguage);
        Localization::Select(static_cast<Language>(StoredSettings::GetInt(kCustomLanguage, deviceLanguage)));
    }
};
ENGINE_REGISTER(CustomSaveLanguagePreference);

/// Makes the dropdown of its object offer the supported languages. While its list is open, the back key closes the list
/// alone.
class LocalizationDropdown : public Behaviour, public ICanvasLayer {
public:
    bool IsOpen() const override { return GetComponent<Dropdown>()->IsOpen(); }
    void Close() override { GetComponent<Dropdown>()->Close(); }

private:
    void Start() override {
        std::vector<std::string> names;
        for (const Language language : Localization::Supported()) names.push_back(OwnName(language));
        const Ref<Dropdown> dropdown = GetComponent<Dropdown>();
        dropdown->SetOptions(std::move(names));
        dropdown->onValueChanged.Add(this, &Choose);
        Localization::Register({this, [dropdown] { dropdown->SetValueWithoutNotify(Localization::SelectedIndex()); }});
    }

    static void Choose(int index) {
        Localization::SelectAt(index);
        StoredSettings::SetInt(kCustomLanguage, static_cast<int>(Localization::Selected()));
    }
};
ENGINE_REGISTER(LocalizationDropdown);
