/*
 * Builds one shader program for a set of features and sets its uniforms. `Features::of` reduces a
 * material to the switches that matter, `definitionsOf` turns them into preprocessor lines, and
 * these go before shared shader bodies, so that each program holds only the code it needs. `use`
 * must then be given effects that match the features the program was built with.
 */
#include "platform/render/Program.h"

#include <algorithm>
#include <stdexcept>

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include "platform/core/Numbers.h"
#include "platform/display/TexturePage.h"

namespace fennimar {

namespace {

// `position.z` is the homogeneous w, so the offset is multiplied by it to survive the later
// division. With x 100, w 2, scale 0.01 and offset -1, the sum is -1, which divided by 2 gives
// -0.5, the same as 50 * 0.01 - 1.
constexpr const char* VERTEX_SHADER = R"(
attribute vec3 position;
attribute vec4 source;
attribute vec4 colour;
uniform vec4 toClipSpace;
varying vec4 texel;
varying vec4 tint;
#if MASKS
varying vec3 place;
#endif

void main() {
    gl_Position = vec4(position.xy * toClipSpace.xy + position.z * toClipSpace.zw, 0.0, position.z);
    texel = source;
    tint = colour;
#if MASKS
    place = position;
#endif
}
)";

// Colours are premultiplied, so recolouring divides by alpha first and multiplies afterwards, with
// 0.001 keeping the divisor above zero. `texel.z` is a floor for the sample: at 1 it turns every
// channel to 1, leaving just the tint. `texel.w` steepens contrast around one half: at 2, a sample
// of 0.6 becomes 0.7. The blur divides by the sum of its weights, so an even area keeps its alpha
// before `blur.z` scales it. A mask covers nothing outside 0 to 1 of its own space, and a source
// of no width means a full rectangle.
constexpr const char* FRAGMENT_SHADER = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D page;
varying vec4 texel;
varying vec4 tint;

#if BLURS
uniform vec3 blur;

vec4 fetch() {
    float sum = 0.0;
    float weights = 0.0;
    for (float offset = -3.0; offset <= 3.0; offset += 0.25) {
        float weight = exp(-0.5 * offset * offset);
        sum += weight * texture2D(page, texel.xy + offset * blur.xy).a;
        weights += weight;
    }
    return vec4(min(1.0, blur.z * sum / weights));
}
#elif MIP_MAPPED
vec4 fetch() {
    // The bias leans towards the larger picture, which keeps small text crisp.
    vec4 sampled = texture2D(page, texel.xy, -0.6)SWIZZLE;
    return clamp((sampled - 0.5) * texel.w + 0.5, texel.z, 1.0);
}
#elif TEXTURED
vec4 fetch() { return max(texture2D(page, texel.xy)SWIZZLE, texel.z); }
#else
vec4 fetch() { return vec4(1.0); }
#endif

#if RECOLOURS
uniform mat4 recolouring;
uniform vec4 recolouringOffset;
#endif

#if MASKS
varying vec3 place;
uniform sampler2D maskPage[MASKS];
uniform mat3 toMask[MASKS];
uniform vec4 maskSource[MASKS];

float coverage(sampler2D shape, mat3 toShape, vec4 source) {
    vec3 seen = toShape * place;
    vec2 at = seen.xy / seen.z;
    vec2 inside = step(0.0, at) * step(at, vec2(1.0));
    float alpha = source.z > 0.0 ? texture2D(shape, source.xy + at * source.zw).a : 1.0;
    return inside.x * inside.y * alpha;
}
#endif

void main() {
    vec4 result = fetch() * tint;
#if RECOLOURS
    vec4 straight = vec4(result.rgb / max(result.a, 0.001), result.a);
    straight = clamp(recolouring * straight + recolouringOffset, 0.0, 1.0);
    result = vec4(straight.rgb * straight.a, straight.a);
#endif
    APPLY_MASKS
    gl_FragColor = result;
}
)";

std::string definitionsOf(const Program::Features& features) {
    // Not every driver lets a loop's counter choose a sampler.
    std::string applyMasks;
    // The statements stay on one line, because a `#define` ends at the line break. Without masks
    // the macro is empty.
    for (int mask = 0; mask < features.masks; ++mask) {
        applyMasks += fmt::format("result *= coverage(maskPage[{0}], toMask[{0}], maskSource[{0}]);", mask);
    }
    return fmt::format(
        "#define TEXTURED {:d}\n#define MIP_MAPPED {:d}\n#define RECOLOURS {:d}\n#define BLURS {:d}\n"
        "#define MASKS {}\n#define APPLY_MASKS {}\n#define SWIZZLE {}\n",
        features.textured, features.mipMapped, features.recolours, features.blurs, features.masks, applyMasks,
        features.alphaOnly ? ".aaaa" : "");
}

void attachShader(GLuint program, GLenum kind, const std::string& definitions, const char* body) {
    // The definitions come first, so that the body's `#if` lines see them.
    const std::array sources{definitions.c_str(), body};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, countOf(sources), sources.data(), nullptr);
    // No status is asked for here: a shader that fails to compile makes the link fail, which the
    // constructor checks.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while it is attached and goes with the program.
    glDeleteShader(shader);
}

void setVector(GLint location, double x, double y, double z, double w) {
    glUniform4f(location, static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w));
}

/// The top left `Side` by `Side` numbers, column by column as OpenGL wants them.
template <std::size_t Side, class Rows>
std::array<float, Side * Side> columnsOf(const Rows& rows) {
    std::array<float, Side * Side> columns{};
    for (std::size_t index = 0; index < columns.size(); ++index) {
        // With a `Side` of 3, index 5 takes row 2 of column 1. OpenGL ES 2 cannot transpose on
        // upload, so it is done here.
        columns[index] = static_cast<float>(rows[index % Side][index / Side]);
    }
    return columns;
}

} // namespace

// Without a page the three texture switches are off, and without effects the rest are. Masks
// beyond `MOST_MASKS` are left out.
Program::Features Program::Features::of(const Material& material) {
    const Effects* effects = material.effects.get();
    return {.textured = material.page != nullptr,
            .alphaOnly = material.page && material.page->channels() == Channels::ALPHA,
            .mipMapped = material.page && material.sampling == Sampling::MIP_MAPPED,
            .recolours = effects && effects->recolouring,
            .blurs = effects && effects->blur,
            .masks = effects ? std::min(countOf(effects->masks), MOST_MASKS) : 0};
}

Program::Program(Features features) : _features(features), _id(glCreateProgram()) {
    const std::string definitions = definitionsOf(features);
    attachShader(_id, GL_VERTEX_SHADER, definitions, VERTEX_SHADER);
    attachShader(_id, GL_FRAGMENT_SHADER, definitions, FRAGMENT_SHADER);
    // Attribute places take effect at linking, so they are bound before it.
    glBindAttribLocation(_id, POSITION, "position");
    glBindAttribLocation(_id, SOURCE, "source");
    glBindAttribLocation(_id, COLOUR, "colour");
    glLinkProgram(_id);

    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        // The destructor does not run when a constructor throws, so the program is deleted here.
        glDeleteProgram(_id);
        throw std::runtime_error("The graphics driver cannot run OpenGL ES 2 shaders: install or update it.");
    }
    _toClipSpace = uniform("toClipSpace");
}

Program::~Program() {
    glDeleteProgram(_id);
}

void Program::use(const Matrix& toClipSpace, const Effects* effects) const {
    glUseProgram(_id);
    // Only scale and offset are passed on, so the matrix must not turn or skew.
    setVector(_toClipSpace, toClipSpace.a, toClipSpace.d, toClipSpace.tx, toClipSpace.ty);
    if (!effects) return;
    // The count comes from the features, so `effects` must have at least that many masks.
    for (int index = 0; index < _features.masks; ++index) setMask(index, effects->masks[index]);
    if (effects->recolouring) setRecolouring(*effects->recolouring);
    if (const auto& blur = effects->blur) {
        glUniform3f(uniform("blur"), static_cast<float>(blur->deviation.x), static_cast<float>(blur->deviation.y),
                    static_cast<float>(blur->strength));
    }
}

// A negative index names a plain uniform, while "maskPage" with 1 asks for "maskPage[1]". A name
// the linked program does not use gives -1, which the `glUniform` calls ignore.
int Program::uniform(const char* name, int index) const {
    return glGetUniformLocation(_id, index < 0 ? name : fmt::format("{}[{}]", name, index).c_str());
}

void Program::setMask(int index, const ShapedMask& mask) const {
    // Without a page the empty rectangle tells the shader to skip the texture and count the whole
    // shape as covered.
    const Rect source = mask.page ? mask.source : Rect{};
    // Texture unit 0 is left to `page`, a sampler that is 0 from linking on, so mask 0 reads unit
    // 1.
    glUniform1i(uniform("maskPage", index), 1 + index);
    glUniformMatrix3fv(uniform("toMask", index), 1, GL_FALSE, columnsOf<3>(mask.fromTarget.rows).data());
    setVector(uniform("maskSource", index), source.x, source.y, source.width, source.height);
}

void Program::setRecolouring(const ColourMatrixFilter& filter) const {
    const auto& rows = filter.rows;
    glUniformMatrix4fv(uniform("recolouring"), 1, GL_FALSE, columnsOf<4>(rows).data());
    // The fifth number of each row is added after the matrix, to colours between 0 and 1.
    setVector(uniform("recolouringOffset"), rows[0][4], rows[1][4], rows[2][4], rows[3][4]);
}

} // namespace fennimar
