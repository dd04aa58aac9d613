/*
 * Fills two title images with sprites that match the device's language. Start finds the entry for
 * the current locale once, then hands each image its folder, its name from that entry and a
 * fallback name. Both images are filled independently, so one may show its translation while the
 * other falls back.
 */
#include "engine/assets/assets.h"
#include "engine/device/device.h"
#include "engine/text/language.h"
#include "engine/ui/image.h"

using namespace Engine;

/// Shows two lettered titles in the device's language, whichever one a parent has chosen.
class AssignSpriteDependingOnDeviceLanguage : public Behaviour {
public:
    struct LocalizedImage {
        static void Describe(Type<LocalizedImage>& type) {
            type.Field("language", &LocalizedImage::language);
            type.Field("hexleyTitleName", &LocalizedImage::hexleyTitleName);
            type.Field("tobrikTitleName", &LocalizedImage::tobrikTitleName);
        }

        Language language = Language::English;
        std::string hexleyTitleName;
        std::string tobrikTitleName;
    };

    // The closing slash is needed, because Show joins folder and name without adding one.
    static constexpr char hexley_title_path[] = "Textures/Localization/hexley_title/";
    static constexpr char tobrik_title_path[] = "Textures/Localization/tobrik_title/";

    static void Describe(Type<AssignSpriteDependingOnDeviceLanguage>& type) {
        using Self = AssignSpriteDependingOnDeviceLanguage;
        type.Field("imageTitleRenderer", &Self::imageTitleRenderer);
        type.Field("tobrikLocalizedImage", &Self::tobrikLocalizedImage);
        type.Field("localizedImages", &Self::localizedImages);
    }

    Ref<Image> imageTitleRenderer;
    Ref<Image> tobrikLocalizedImage;
    std::vector<LocalizedImage> localizedImages;

private:
    void Start() override {
        // A copy, since DeviceEntry may return an entry that is not in the list.
        const LocalizedImage entry = DeviceEntry();
        // The fallback names differ because each must match a sprite in its own folder.
        Show(imageTitleRenderer, hexley_title_path, entry.hexleyTitleName, "en");
        Show(tobrikLocalizedImage, tobrik_title_path, entry.tobrikTitleName, "title_eng");
    }

    /// One without names if the language has none.
    LocalizedImage DeviceEntry() const {
        const Device::Locale locale = Device::CurrentLocale();
        const std::optional<Language> language = LanguageOfLocale(locale.language, locale.region);
        for (const LocalizedImage& entry : localizedImages) {
            // The first match wins if a language is listed twice. A locale without a known
            // language equals no entry, so the loop runs out and the empty one is returned.
            if (entry.language == language) return entry;
        }
        return {};
    }

    static void Show(Ref<Image> image, const std::string& folder, const std::string& name, const char* fallback) {
        if (!image) return;
        // Replaces whatever sprite the image had. If neither the name nor the fallback is found,
        // the image is left without one.
        image->sprite = Assets::FindResource<Sprite>(folder + name);
        if (!image->sprite) image->sprite = Assets::FindResource<Sprite>(folder + fallback);
    }
};
ENGINE_REGISTER(AssignSpriteDependingOnDeviceLanguage);
