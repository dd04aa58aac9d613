// The parent's choice of language, and how it comes back at the next launch.

#include "app_shell/ui/canvas_tools.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/localization.h"
#include "engine/ui/dropdown.h"

using namespace Engine;

namespace {

constexpr char kCustomLanguage[] = "custom_language", kSystemLanguage[] = "system_language";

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
        for (const Language language : Localization::Supported()) names.push_back(LanguageDisplayName(language));
        const Ref<Dropdown> dropdown = GetComponent<Dropdown>();
        dropdown->SetOptions(std::move(names));
        dropdown->onValueChanged.Add(this, &Choose);
        // A change of language made elsewhere moves the list without storing a choice.
        Localization::Register({this, [dropdown] { dropdown->SetValueWithoutNotify(Localization::SelectedIndex()); }});
    }

    static void Choose(int index) {
        Localization::SelectAt(index);
        StoredSettings::SetInt(kCustomLanguage, static_cast<int>(Localization::Selected()));
    }
};
ENGINE_REGISTER(LocalizationDropdown);
