/*
 * Applies a disguise id to one part of a vehicle, as a sprite, a palette or both. The id comes
 * either from the world data at Start or from a caller of PutOn, and m_painted makes sure that an
 * earlier PutOn is not overwritten by Start.
 */
#include "worlds/dunmarrow/garage_and_minigames/paint_shop/car_disguise.h"

#include "framework/core/logger.h"
#include "worlds/dunmarrow/driving/world/data_dunmarrow.h"

using namespace Engine;

namespace DM {
namespace {

// Colours are numbered from 1 in list order, so the first goes to _Color1 and the fifth to
// _Color5; reordering the list repaints the wrong areas.
void SetPalette(Renderer& renderer, std::initializer_list<Color> palette) {
    int number = 0;
    for (const Color& color : palette) renderer.properties.SetColor(fmt::format("_Color{}", ++number), color);
}

}  // namespace

void CarDisguise::Describe(Type<CarDisguise>& type) {
    type.Field("changeDisguise", &CarDisguise::changeDisguise);
    type.Field("disguises", &CarDisguise::disguises);
    type.Field("changeColors11", &CarDisguise::changeColors11);
    type.Field("colors", &CarDisguise::colors);
    type.Field("changeColors5", &CarDisguise::changeColors5);
    type.Field("colors5", &CarDisguise::colors5);
    type.Field("isNoel", &CarDisguise::isNoel);
    type.Field("noelAccessories", &CarDisguise::noelAccessories);
    type.Operation("WearDisguise", &CarDisguise::WearDisguise);
    type.Operation("ChangeColors", &CarDisguise::ChangeColors);
}
ENGINE_REGISTER(CarDisguise);

void CarDisguise::Start() {
    // In the paint shop, a pot may have been quicker.
    const auto data = Managers::DataDunmarrow::Instance();
    if (data && !m_painted) PutOn(data->disguiseID);
}

void CarDisguise::PutOn(int disguiseID) {
    // Set even if the id turns out to have no sprite, so Start leaves the part alone from then on.
    m_painted = true;
    WearDisguise(disguiseID);
    ChangeColors(disguiseID);
}

void CarDisguise::WearDisguise(int disguiseID) {
    if (!changeDisguise) return;
    // The cast turns a negative id into a huge number, so one comparison rejects both -1 and 6 in
    // a list of six. The old sprite and the accessories then stay as they are.
    if (size_t(disguiseID) >= disguises.size() || !disguises[disguiseID])
        return QY::Trace("Debug", "disguise not found");
    GetComponent<SpriteRenderer>()->sprite = disguises[disguiseID];
    for (const Ref<SpriteRenderer>& accessory : noelAccessories) {
        if (accessory) accessory->SetEnabled(isNoel && disguiseID == 0);
    }
}

// Independent of changeDisguise. Unlike the sprites, an id without an entry is not skipped here:
// at() throws.
void CarDisguise::ChangeColors(int disguiseID) {
    if (changeColors5) {
        const Color5& set = colors5.at(disguiseID);
        SetPalette(*GetComponent<Renderer>(), {set.color1, set.color2, set.color3, set.color4, set.color5});
    } else if (changeColors11) {
        const Color11& set = colors.at(disguiseID);
        SetPalette(*GetComponent<Renderer>(), {set.color1, set.color2, set.color3, set.color4, set.color5, set.color6,
                                               set.color7, set.color8, set.color9, set.color10, set.color11});
    }
}

}  // namespace DM
