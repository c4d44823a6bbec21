/*
 * Turns quads into triangles on the CPU and draws a run of them with one `glDrawElements`. A quad
 * is queued whole, or first cut to a clip as two triangles whose remains are packed back into
 * quads. The queue is drawn when the texture changes, when it is full, before a clear, or on
 * `flush`. Until then only a pointer to the texture is held, so the texture must outlive its
 * queued quads. The constructor already makes GL calls, so a context must be current by then, and
 * `begin` sets the screen size that positions are scaled by.
 */
#include "engine/render/Batch.h"

#include "engine/render/Screen.h"
#include "engine/render/ShaderGlobals.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <stdexcept>

namespace engine {
namespace {

// Indices are 16 bits wide: 4096 quads have 16384 corners, so the highest index is 16383. More
// than 16384 quads would overflow them.
constexpr std::size_t quadCapacity = 4096;

// The values are the attribute locations themselves. Both programs bind the same ones, so the
// arrays enabled once in the constructor serve either.
enum Attribute : GLuint { Position, Uv, Multiply, Add, Mask };

// Positions count pixels from the lower left. With `pixelSize` at 2 / screen size, x = 200 on a
// screen 800 wide becomes 200 * 2 / 800 - 1 = -0.5.
constexpr const char* vertexShader = R"(
uniform vec2 pixelSize;
attribute vec2 position;
attribute vec2 uv;
attribute vec4 multiply;
attribute vec4 add;
attribute vec2 mask;
varying vec2 place;
varying vec4 tint;
varying vec4 effect;
varying vec2 maskPlace;

void main() {
    place = uv;
    maskPlace = mask;
    tint = multiply;
    effect = add;
    gl_Position = vec4(position * pixelSize - 1.0, 0.0, 1.0);
})";

// The grey weights add up to 1, so white stays white. The added colour is scaled by the texture's
// own alpha, which keeps it off the clear parts of a picture.
constexpr const char* fragmentShader = R"(
precision highp float;
uniform sampler2D page;
varying vec2 place;
varying vec4 tint;
varying vec4 effect;
varying vec2 maskPlace;

void main() {
    vec4 color = texture2D(page, place) * tint;
#ifdef EFFECTS
    if (maskPlace.x >= 0.0) {
        color *= texture2D(page, maskPlace).a;
    }
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), effect.a);
    color.rgb += effect.rgb * texture2D(page, place).a;
#endif
    gl_FragColor = color;
})";

// GL joins the two strings, so the define stands ahead of the source. A failed compile is not
// noticed here but makes the link fail, which the caller checks. Deleting an attached shader only
// marks it: it goes when the program does.
void attachShader(GLuint program, GLenum kind, const char* source, bool withEffects) {
    const std::array lines{withEffects ? "#define EFFECTS\n" : "", source};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, lines.size(), lines.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

// Amount 0 gives `from` and 1 gives `to`. Bytes are mixed as floats and rounded: halfway from 0 to
// 255 is 127.5, which becomes 128.
Batch::Corner between(const Batch::Corner& from, const Batch::Corner& to, float amount) {
    Batch::Corner corner{engine::mix(from.position, to.position, amount),
                         engine::mix(from.uv, to.uv, amount)};
    // A negative mask is a mark for "none" and not a place, so it is passed on unmixed.
    corner.mask = from.mask.x < 0 ? from.mask : engine::mix(from.mask, to.mask, amount);
    for (std::size_t part = 0; part < 4; ++part) {
        corner.multiply[part] = static_cast<std::uint8_t>(
            std::lround(lerp<float>(from.multiply[part], to.multiply[part], amount)));
        corner.add[part] =
            static_cast<std::uint8_t>(std::lround(lerp<float>(from.add[part], to.add[part], amount)));
    }
    return corner;
}

/// The sides of the polygon that stands for an ellipse. Its corners lie on the ellipse, and its sides stray
/// inside by at most half a percent of the radius: a fifth of a pixel on a disc 80 pixels across.
constexpr int ovalSides = 32;

/// A triangle, with room for all the corners that the box's four cuts and an ellipse's sides can give it.
struct Polygon {
    // Cutting a convex polygon along a line adds at most one corner, which gives 3 + 4 + 32 = 39.
    // Writes are not checked against this, so a further cut needs more room here.
    std::array<Batch::Corner, 3 + 4 + ovalSides> corners;
    std::size_t count = 0;

    /// The part whose coordinate on `axis` lies on the `side` (1 or -1) of `edge`.
    Polygon cut(int axis, float edge, float side) const {
        // A side of -1 flips both the axis and the edge: x <= 100 becomes -x >= -100, and a corner
        // at x = 30 has depth -30 + 100 = 70 and stays.
        Vec2 inward(0);
        inward[axis] = side;
        return cut(inward, edge * side);
    }

    /// The part where the position's projection on `inward` is at least `edge`.
    Polygon cut(Vec2 inward, float edge) const {
        // Walks the sides in order, keeping inner corners and adding one where a side crosses the
        // edge, so the order of the corners is preserved. An empty polygon never enters the loop,
        // and so `% count` never divides by zero.
        Polygon kept;
        for (std::size_t index = 0; index < count; ++index) {
            const Batch::Corner& from = corners[index];
            const Batch::Corner& to = corners[(index + 1) % count];
            const float fromDepth = glm::dot(from.position, inward) - edge;
            const float toDepth = glm::dot(to.position, inward) - edge;
            // A corner exactly on the edge is kept here, and the strict tests below add no
            // crossing for it, so it does not appear twice.
            if (fromDepth >= 0) {
                kept.corners[kept.count++] = from;
            }
            // Always from the inside out, so that two triangles cut their shared edge at the very same point.
            if (fromDepth > 0 && toDepth < 0) {
                // Depths 3 and -1 give 3 / 4, a crossing three quarters of the way. `inward` need
                // not have unit length, since its length cancels out in the ratio.
                kept.corners[kept.count++] = between(from, to, fromDepth / (fromDepth - toDepth));
            } else if (fromDepth < 0 && toDepth > 0) {
                kept.corners[kept.count++] = between(to, from, toDepth / (toDepth - fromDepth));
            }
        }
        return kept;
    }

    /// The part inside the polygon of `ovalSides` whose corners lie on the ellipse that fills `oval`.
    Polygon cutToOval(const Box& oval) const {
        const Vec2 centre = oval.center();
        const Vec2 radii = oval.size() * 0.5f;
        Polygon kept = *this;
        // Each side cuts what the sides before it left, and the loop ends early once nothing is
        // left.
        for (int side = 0; side < ovalSides && kept.count > 0; ++side) {
            const Vec2 from = centre + radii * direction(side);
            const Vec2 to = centre + radii * direction(side + 1);
            // The corners go anticlockwise, so the inside lies to the left of each side.
            const Vec2 inward(from.y - to.y, to.x - from.x);
            kept = kept.cut(inward, glm::dot(from, inward));
        }
        return kept;
    }

    static Vec2 direction(int corner) {
        const float angle = glm::two_pi<float>() * static_cast<float>(corner) / ovalSides;
        return {std::cos(angle), std::sin(angle)};
    }
};

// Errs towards false: a point between the polygon and the ellipse may be refused, which merely
// sends the quad through the cutting. An oval without width or height divides by zero, and the
// comparison with the resulting infinity or NaN is false too.
bool isInsideOval(Vec2 point, const Box& oval) {
    const Vec2 radii = oval.size() * 0.5f;
    const Vec2 away = (point - oval.center()) / radii;
    // Inside the polygon, which lies within the ellipse by at most its sagitta.
    return glm::dot(away, away) <= std::pow(std::cos(glm::pi<float>() / ovalSides), 2.0f);
}

} // namespace

Batch::Program::Program(bool withEffects) : id(glCreateProgram()) {
    attachShader(id, GL_VERTEX_SHADER, vertexShader, withEffects);
    attachShader(id, GL_FRAGMENT_SHADER, fragmentShader, withEffects);
    // Locations take effect only at the next link, so they must be bound before it.
    glBindAttribLocation(id, Position, "position");
    glBindAttribLocation(id, Uv, "uv");
    glBindAttribLocation(id, Multiply, "multiply");
    glBindAttribLocation(id, Add, "add");
    glBindAttribLocation(id, Mask, "mask");
    glLinkProgram(id);

    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 200> reason{};
        glGetProgramInfoLog(id, reason.size(), nullptr, reason.data());
        // The destructor does not run for an object whose constructor throws, so the program is
        // deleted here.
        glDeleteProgram(id);
        throw std::runtime_error(fmt::format("the graphics driver refuses our shaders: {}", reason.data()));
    }
    pixelSizeLocation = glGetUniformLocation(id, "pixelSize");
}

Batch::Program::~Program() {
    glDeleteProgram(id);
}

// Uniforms belong to a program, so each one needs its own copy set. Locations are asked for once
// per name and then remembered, including the -1 of an undeclared one.
void Batch::Program::use(Vec2 screenSize) const {
    glUseProgram(id);
    glUniform2f(pixelSizeLocation, 2 / screenSize.x, 2 / screenSize.y);
    for (const auto& [name, value] : ShaderGlobals::all()) {
        auto found = globalLocations.find(name);
        if (found == globalLocations.end()) {
            found = globalLocations.emplace(name, glGetUniformLocation(id, name.c_str())).first;
        }
        // A shader that does not declare the value has no place for it.
        if (found->second >= 0) {
            glUniform1f(found->second, value);
        }
    }
}

Batch::Batch() {
    quads.reserve(quadCapacity);
    for (std::size_t quad = 0; quad < quadCapacity; ++quad) {
        // Quad 1 gets 4, 5, 6, 4, 6, 7: two triangles that share the diagonal from its first
        // corner to its third.
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
        }
    }
    for (const Attribute attribute : {Position, Uv, Multiply, Add, Mask}) {
        glEnableVertexAttribArray(attribute);
    }
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Batch::begin(const Box& area) {
    screenSize = area.size();
    callCount = 0;
    quadCount = 0;
    const Pixels corner = area.min;
    const Pixels size = screenSize;
    glViewport(corner.x, corner.y, size.x, size.y);
    // This only sets the rectangle. The test is switched on in `clear` alone, because `glClear`
    // ignores the viewport.
    glScissor(corner.x, corner.y, size.x, size.y);
    // The whole window, since the scissor is off: the bars of a wide one keep this colour.
    const Color bars = screen::barColour();
    glClearColor(bars.r, bars.g, bars.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Batch::clear(Color color) {
    // Quads queued earlier belong beneath the clear. Left in the queue, they would be drawn on top
    // of it.
    flush();
    glEnable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void Batch::add(const Texture& texture, const Quad& quad) {
    // Textures are told apart by address. On the very first call the queue is empty, so `flush`
    // returns before it touches the null `currentTexture`.
    if (&texture != currentTexture || quads.size() == quadCapacity) {
        flush();
        currentTexture = &texture;
    }
    // Must follow the flush above, which resets the flag and would lose what this quad needs.
    needsEffects |= std::ranges::any_of(
        quad, [](const Corner& corner) { return corner.add != Bytes{} || corner.mask.x >= 0; });
    quads.push_back(quad);
}

void Batch::addClipped(const Texture& texture, const Quad& quad, const Clip& clip) {
    Box bounds{quad[0].position, quad[0].position};
    for (const Corner& corner : quad) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    const bool insideOval = !clip.oval || std::ranges::all_of(quad, [&clip](const Corner& corner) {
        return isInsideOval(corner.position, *clip.oval);
    });
    // Bounds that lie in the box prove the whole quad does, and the oval test on the corners
    // suffices because the oval is convex. A quad that misses the box falls through both branches
    // and is not drawn.
    if (clip.box.contains(bounds.min) && clip.box.contains(bounds.max) && insideOval) {
        add(texture, quad);
    } else if (!clip.box.isEmpty() && clip.box.overlaps(bounds)) {
        // Split along the same diagonal as the indices, so a cut quad is interpolated just as a
        // whole one.
        addClippedTriangle(texture, {quad[0], quad[1], quad[2]}, clip);
        addClippedTriangle(texture, {quad[0], quad[2], quad[3]}, clip);
    }
}

void Batch::addClippedTriangle(const Texture& texture, const std::array<Corner, 3>& triangle,
                               const Clip& clip) {
    Polygon polygon{{triangle[0], triangle[1], triangle[2]}, 3};
    for (const int axis : {0, 1}) {
        polygon = polygon.cut(axis, clip.box.min[axis], 1).cut(axis, clip.box.max[axis], -1);
    }
    if (clip.oval) {
        polygon = polygon.cutToOval(*clip.oval);
    }
    const auto& [corners, count] = polygon;
    // A fan round corner 0, two triangles to a quad. Five corners give (0, 1, 2, 3) and (0, 3, 4,
    // 4), the last with an empty second triangle. With fewer than three corners nothing is added.
    for (std::size_t next = 1; next + 1 < count; next += 2) {
        add(texture, {corners[0], corners[next], corners[next + 1], corners[std::min(next + 2, count - 1)]});
    }
}

void Batch::flush() {
    if (quads.empty()) {
        return;
    }
    (needsEffects ? effects : plain).use(screenSize);
    currentTexture->bind();
    const Corner& first = quads[0][0];
    // The stride runs on from one quad into the next, as all corners lie in one block. These are
    // pointers into `quads` itself, so they are set anew for each draw, and the queue is cleared
    // only after it.
    glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &first.position);
    glVertexAttribPointer(Uv, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &first.uv);
    // `GL_TRUE` maps the bytes 0 to 255 onto 0 to 1.
    glVertexAttribPointer(Multiply, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner), &first.multiply);
    glVertexAttribPointer(Add, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner), &first.add);
    glVertexAttribPointer(Mask, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &first.mask);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * 6), GL_UNSIGNED_SHORT, indices.data());

    ++callCount;
    quadCount += static_cast<int>(quads.size());
    quads.clear();
    needsEffects = false;
}

// The counts stay, since they cover only what was drawn. `currentTexture` stays too, but is not
// read through while the queue is empty.
void Batch::discard() {
    quads.clear();
    needsEffects = false;
}

} // namespace engine
