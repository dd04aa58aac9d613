/*
 * Holds two independent sets of colours, one of five and one of eleven, as plain data with a
 * default for each colour.
 */
#pragma once

#include "engine/core/type.h"
#include "engine/math/color.h"

/// One choice of colours for the material `palette`, whose "_Color1" and so on they fill.
struct Color5 {
    static void Describe(Engine::Type<Color5>& type);

    // As red, green and blue, 0x77999d is 119, 153, 157. The first three colours start out alike.
    Engine::Color color1 = Engine::Rgb(0x77999d);
    Engine::Color color2 = Engine::Rgb(0x77999d);
    Engine::Color color3 = Engine::Rgb(0x77999d);
    Engine::Color color4 = Engine::Rgb(0xd6eb31);
    Engine::Color color5 = Engine::Rgb(0xb4d0d8);
};

// By default 1 and 2 are the same colour, and so are 3 and 4.
struct Color11 {
    static void Describe(Engine::Type<Color11>& type);

    Engine::Color color1 = Engine::Rgb(0xeb000d);
    Engine::Color color2 = Engine::Rgb(0xeb000d);
    Engine::Color color3 = Engine::Rgb(0xff2e42);
    Engine::Color color4 = Engine::Rgb(0xff2e42);
    Engine::Color color5 = Engine::Rgb(0xb61f35);
    Engine::Color color6 = Engine::Rgb(0x45a2fd);
    Engine::Color color7 = Engine::Rgb(0x2784fb);
    Engine::Color color8 = Engine::Rgb(0x77999d);
    Engine::Color color9 = Engine::Rgb(0x5c3423);
    Engine::Color color10 = Engine::Rgb(0xe6e6e6);
    Engine::Color color11 = Engine::Rgb(0xffffff);
};
