/*
 * Hands a list of colour substitutions to the vector renderer on its object, at start or on
 * request, always through Show.
 */
#include "components/looks/svg_color_substitution.h"

#include "engine/render/vector_renderer.h"

using namespace Engine;

void SVGColorSubstitution::Describe(Type<SVGColorSubstitution>& type) {
    type.Field("changeColorsAtStart", &SVGColorSubstitution::changeColorsAtStart);
    type.Field("ColorsToChange", &SVGColorSubstitution::ColorsToChange);
    type.Operation("UpdateColors", &SVGColorSubstitution::UpdateColors);
    type.Operation("ResetColors", &SVGColorSubstitution::ResetColors);
}
ENGINE_REGISTER(SVGColorSubstitution);

void SVGColorSubstitution::Start() {
    if (changeColorsAtStart) UpdateColors();
}

void SVGColorSubstitution::Show(const std::vector<TwoColors>& colors) {
    // The list replaces the former one whole, so calls do not add up. Without a vector renderer
    // nothing happens.
    if (const auto rend = GetComponent<VectorRenderer>()) rend->substitutions = colors;
}
