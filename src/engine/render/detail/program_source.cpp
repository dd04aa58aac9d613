/*
 * Builds the GLSL ES 3.00 text of both stages of a program out of one prelude. `ComposeProgram`
 * turns the choices into `#define` lines, `WithShader` puts a shader's statements and properties
 * in the marked places, and `VERTEX` decides which half of the text compiles. What belongs to one
 * drawing is read from texels of the record texture: three for its matrix, one for its frame, then
 * its properties, then three for each weight mask. Whatever writes the records has to keep to that
 * order. A shader's statements work on straight colours, but every program puts out premultiplied
 * ones.
 */
#include "engine/render/detail/program_source.h"

#include "engine/render/detail/left_out.h"

namespace Engine {
namespace {

// Both stages are one text, so that what passes between them is declared once. Sections marked @name are filled in.
constexpr std::string_view kPrelude = R"glsl(
precision highp float;
precision highp int;

#ifdef VERTEX
#define PASSED out
#else
#define PASSED in
#endif

uniform float time;
PASSED vec2 vUv;
PASSED vec4 vTint;
#if CHOSEN_PICTURES > 1
flat PASSED int vPicture;
#endif
#if SHADER
PASSED vec4 vLocal;
#endif
#if WEIGHT_MASKS > 0
flat PASSED vec4 vRecolor[3 * WEIGHT_MASKS];
#endif
@declarations

const float PI = 3.14159265;
float Luminance(vec3 rgb) { return dot(rgb, vec3(0.299, 0.587, 0.114)); }
vec3 RgbToHsv(vec3 rgb) {
    float high = max(rgb.r, max(rgb.g, rgb.b));
    float chroma = high - min(rgb.r, min(rgb.g, rgb.b));
    vec3 sectors = (rgb.gbr - rgb.brg) / max(chroma, 1e-5) + vec3(0.0, 2.0, 4.0);
    float sector = high == rgb.r ? sectors.r : high == rgb.g ? sectors.g : sectors.b;
    return vec3(fract(sector / 6.0), chroma / max(high, 1e-5), high);
}
vec3 HsvToRgb(vec3 hsv) {
    vec3 pure = clamp(abs(mod(hsv.x * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
    return hsv.z * mix(vec3(1.0), pure, hsv.y);
}

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in uint aSource;
uniform highp sampler2D uRecords;

vec4 Record(int row) {
    int at = int(aSource) / PICTURES + row;
    return texelFetch(uRecords, ivec2(at % RECORD_WIDTH, at / RECORD_WIDTH), 0);
}

void main() {
    vec3 clip = aPosition;
    vec2 uv = aUv;
#if SHADER || WEIGHT_MASKS > 0
    vec2 position = aPosition.xy;
    vec4 frame = Record(3);
#if WEIGHT_MASKS > 0
    for (int i = 0; i < 3 * WEIGHT_MASKS; ++i) vRecolor[i] = Record(4 + PROPERTIES + i);
#endif
#if SHADER
    vec2 place = (position - frame.xy) / frame.zw;
    vLocal = vec4(position, place);
    @loads
    {
#line 1
@vertex
    }
#endif
    clip = Record(0).xyz * position.x + Record(1).xyz * position.y + Record(2).xyz;
#endif
    gl_Position = vec4(clip.xy, 0.0, clip.z);
    vUv = uv;
    vTint = SHADER == 1 ? aColor : vec4(aColor.rgb * aColor.a, aColor.a);
#if CHOSEN_PICTURES > 1
    vPicture = int(aSource) % PICTURES;
#endif
}

#else

uniform sampler2D uPicture0, uPicture1, uPicture2, uPicture3, uMask;
uniform vec4 uMaskMapping;
out vec4 oColor;

// Leans to the finer mipmap level, which keeps art sharp: the finest serves up to two texels a pixel.
const float kLevelBias = -0.55;

vec4 Page(vec2 uv) {
#if LEAVE_OUT_SAMPLING
    return vec4(fract(uv * 16.0), 0.5, 1.0);
#endif
#if CHOSEN_PICTURES == 0
    return vec4(1.0);
#endif
#if CHOSEN_PICTURES > 3
    if (vPicture == 3) return texture(uPicture3, uv, kLevelBias);
#endif
#if CHOSEN_PICTURES > 2
    if (vPicture == 2) return texture(uPicture2, uv, kLevelBias);
#endif
#if CHOSEN_PICTURES > 1
    if (vPicture == 1) return texture(uPicture1, uv, kLevelBias);
#endif
    return texture(uPicture0, uv, kLevelBias);
}

vec4 Premultiplied(vec2 uv) {
    vec4 color = Page(uv);
#if WEIGHT_MASKS > 0
    for (int i = 0; i < 3 * WEIGHT_MASKS; i += 3) {
        vec3 weights = Page(uv + vec2(vRecolor[i].w, vRecolor[i + 1].w)).rgb;
        color.rgb += mat3(vRecolor[i].rgb, vRecolor[i + 1].rgb, vRecolor[i + 2].rgb) * weights;
    }
    color.rgb = clamp(color.rgb, 0.0, color.a);
#endif
    return color;
}

vec4 Straight(vec4 color) { return vec4(color.rgb / max(color.a, 1e-4), color.a); }
vec4 Picture(vec2 uv) { return Straight(Premultiplied(uv)); }
vec4 Sample(sampler2D from, vec2 uv) { return Straight(texture(from, uv)); }
float SmoothEdge(float inside) { return clamp(inside / max(fwidth(inside), 1e-6) + 0.5, 0.0, 1.0); }

void main() {
#if SHADER
    vec2 uv = vUv, position = vLocal.xy, place = vLocal.zw;
    vec4 picture = Picture(uv), tint = vTint, color = picture * tint;
    {
#line 1
@pixel
    }
    color = clamp(color, 0.0, 1.0);
    oColor = vec4(color.rgb * color.a, color.a);
#elif TINT
    oColor = Premultiplied(vUv) * vTint;
#else
    oColor = Premultiplied(vUv);
#endif
#if MASKING != 0
    float cover = texture(uMask, gl_FragCoord.xy * uMaskMapping.xy + uMaskMapping.zw).a;
    oColor *= MASKING == 1 ? cover : 1.0 - cover;
#endif
}

#endif
)glsl";

// Replaces the first `section` in the text and no later one. A marker that is missing makes
// `replace` throw `std::out_of_range`, as `find` then gives `npos`.
void Fill(std::string& text, std::string_view section, std::string_view with) {
    text.replace(text.find(section), section.size(), with);
}

std::string WithShader(const Shader* shader) {
    std::string declarations, loads;
    if (shader) {
        // Rows 0 to 2 are the matrix and row 3 the frame. Each property takes a whole texel, a
        // float too: a float and then a vec4 are loaded from `Record(4).x` and `Record(5)`, and
        // with `PROPERTIES` at 2 the weight masks start at row 6.
        int row = 4;
        for (const PropertyBlock::Entry& property : shader->properties.Entries()) {
            const bool isFloat = property.kind == PropertyBlock::Kind::Float;
            // Flat, so that pixels get the value as it was loaded, not interpolated. The name goes
            // into the GLSL at global scope as it stands, so it must be a valid identifier and
            // differ from the prelude's globals, such as `time`.
            declarations += fmt::format("flat PASSED {} {};\n", isFloat ? "float" : "vec4", property.id.Name());
            loads += fmt::format("{} = Record({}){};\n", property.id.Name(), row++, isFloat ? ".x" : "");
        }
        for (const PropertyId id : shader->textures) declarations += fmt::format("uniform sampler2D {};\n", id.Name());
    }
    std::string text(kPrelude);
    Fill(text, "@pixel", shader ? shader->pixel : "");
    Fill(text, "@vertex", shader ? shader->vertex : "");
    Fill(text, "@loads", loads);
    // Needed without a shader too, with nothing to put in: this marker stands outside every `#if`
    // and would not compile.
    Fill(text, "@declarations", declarations);
    return text;
}

}  // namespace

ProgramSource ComposeProgram(const ProgramChoice& choice, ProgramExtras extras) {
    // `PICTURES` stays at the full batch size even when fewer are chosen, because `aSource` is
    // packed with it: if it were 4, a source of 22 would mean the record at texel 5 and picture 2.
    // `CHOSEN_PICTURES` only drops lookups, down to plain white at 0. Bools are written with `:d`,
    // as `#if` needs numbers.
    const std::string switches = fmt::format(
        "#version 300 es\n#define PICTURES {}\n#define RECORD_WIDTH {}\n#define CHOSEN_PICTURES {}\n"
        "#define TINT {:d}\n#define SHADER {:d}\n#define PROPERTIES {}\n#define WEIGHT_MASKS {}\n#define MASKING {}\n"
        "#define LEAVE_OUT_SAMPLING {:d}\n",
        kPicturesPerBatch, kRecordTextureWidth, std::clamp(extras.pictures, 0, kPicturesPerBatch), extras.tint,
        choice.shader != nullptr, choice.shader ? choice.shader->properties.Entries().size() : 0, choice.weightMasks,
        int(choice.masking), LeftOut::Asked().sampling);
    const std::string text = WithShader(choice.shader);
    // `VERTEX` comes after the switches because `#version` has to be the first line. Sharing the
    // rest keeps what one stage passes and the other takes declared alike.
    return {switches + "#define VERTEX\n" + text, switches + text};
}

}  // namespace Engine
