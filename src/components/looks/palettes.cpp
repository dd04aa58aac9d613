/*
 * Exposes the colours of the two palette structs by name, one field for each.
 */
#include "components/looks/palettes.h"

using namespace Engine;

void Color5::Describe(Type<Color5>& type) {
    type.Field("color1", &Color5::color1);
    type.Field("color2", &Color5::color2);
    type.Field("color3", &Color5::color3);
    type.Field("color4", &Color5::color4);
    type.Field("color5", &Color5::color5);
}

// The names are strings of their own, so renaming a member does not rename its field. A new colour
// needs a line here as well as its member.
void Color11::Describe(Type<Color11>& type) {
    type.Field("color1", &Color11::color1);
    type.Field("color2", &Color11::color2);
    type.Field("color3", &Color11::color3);
    type.Field("color4", &Color11::color4);
    type.Field("color5", &Color11::color5);
    type.Field("color6", &Color11::color6);
    type.Field("color7", &Color11::color7);
    type.Field("color8", &Color11::color8);
    type.Field("color9", &Color11::color9);
    type.Field("color10", &Color11::color10);
    type.Field("color11", &Color11::color11);
}
