/*
 * Draws a fading ribbon along the path that an object has taken. Each effects step ages the
 * recorded points, drops the expired ones and may add the current position; drawing then joins
 * neighbouring points with strips. A point notes whether it joins the one before it, so pausing
 * emission leaves a gap instead of a line across. Points are kept in world positions, oldest
 * first, while widths follow the object's present scale.
 */
#include "engine/particles/Trail.h"

#include "engine/render/Painter.h"

namespace engine {
namespace {

/// A line that runs along the ribbon: its left (`side` 1) or right (-1) edge, or a clear fringe beyond that.
struct Edge {
    float side;
    // How far outside the ribbon's edge the line runs; 0 lies on the edge itself.
    float fringe;
};

} // namespace

/// A line across the ribbon.
struct Trail::Rung {
    Vertex crossing(Edge edge) const {
        // With a half width of 3, side -1 and a fringe of 0.1, the vertex lies 3.1 to the right of
        // the centre and is fully clear.
        return {center + normal * edge.side * (halfWidth + edge.fringe), Vec2(0.5f),
                edge.fringe > 0 ? color.withAlpha(0) : color};
    }

    Vec2 center;
    Vec2 normal;
    float halfWidth;
    Color color;
};

void Trail::describe(Type<Trail>& type) {
    type.base<Renderer>();
    type.field("emitting", &Trail::emitting);
    type.field("lifetime", &Trail::lifetime);
    type.field("width", &Trail::width);
    type.field("widthMultiplier", &Trail::widthMultiplier);
    type.field("widthOverLife", &Trail::widthOverLife);
    type.field("color", &Trail::color);
    type.field("colorOverLife", &Trail::colorOverLife);
    type.field("additive", &Trail::additive);
    type.field("realTime", &Trail::realTime);
    type.method("setEmitting", &Trail::setEmitting);
    type.method("clear", &Trail::clear);
}

void Trail::onCreate() {
    points.reserve(capacity);
    shading().additive = additive;
}

void Trail::onDisable() {
    clear();
}

void Trail::onEffects() {
    for (Point& point : points) {
        point.age += realTime ? time::realDelta() : time::delta();
    }
    std::erase_if(points, [this](const Point& point) { return point.age > lifetime; });
    if (emitting) {
        extend();
    }
    // This comes last because extend needs the value from the step before to tell whether a new
    // stretch begins.
    wasEmitting = emitting;
}

void Trail::extend() {
    const Vec2 here = object().position();
    const bool joins = wasEmitting && !points.empty();
    // Steps far shorter than the ribbon is wide would only fray its edges.
    const float shortestStep = width * glm::length(object().localToWorld().y) / 20;
    // The first point of a new stretch is placed however close it is. For a width of 1 at scale 1,
    // later ones need a move of more than 0.05.
    if (joins && glm::distance(points.back().position, here) <= shortestStep) {
        return;
    }
    if (points.size() == capacity) {
        // The new front may still claim to join a predecessor. That does no harm, as rungAt checks
        // the index and drawing starts from the second point.
        points.erase(points.begin());
    }
    points.push_back({here, 0, joins});
}

float Trail::lifeFraction(const Point& point) const {
    return inverseLerp(0, lifetime, point.age);
}

float Trail::halfWidthAt(const Point& point) const {
    const float taper = widthOverLife.empty() ? 1 : widthOverLife(lifeFraction(point));
    return std::max(width * widthMultiplier * taper, 0.0f) * glm::length(object().localToWorld().y) / 2;
}

Box Trail::bounds() const {
    // The box starts from a recorded point, because the object may have moved far from its ribbon
    // since emission ended.
    const Vec2 start = points.empty() ? Vec2(object().position()) : points.front().position;
    Box box{start, start};
    for (const Point& point : points) {
        const float reach = halfWidthAt(point);
        box = {glm::min(box.min, point.position - reach), glm::max(box.max, point.position + reach)};
    }
    return box;
}

Trail::Rung Trail::rungAt(std::size_t index) const {
    const Point& point = points[index];
    const bool hasPrevious = index > 0 && point.joinsPrevious;
    const bool hasNext = index + 1 < points.size() && points[index + 1].joinsPrevious;
    const Vec2 along =
        points[hasNext ? index + 1 : index].position - points[hasPrevious ? index - 1 : index].position;
    // The direction runs from the previous to the next joined point, which mitres corners: (0, 0),
    // (1, 0), (1, 1) give a normal of about (-0.71, 0.71) in the middle. Coinciding points have no
    // direction, and normalizing zero would yield NaN.
    const Vec2 normal = along == Vec2(0) ? Vec2(0) : glm::normalize(Vec2(-along.y, along.x));
    const Color shown = colorOverLife.empty() ? color : color * colorOverLife.blendedAt(lifeFraction(point));
    return {point.position, normal, halfWidthAt(point), shown};
}

void Trail::draw(Painter& painter) {
    // A pixel of fringe on either side smooths the edges.
    const float fringe = 1 / painter.pixelsPerUnit();
    // From right to left, these four lines bound three lanes: a fringe, the solid ribbon and the
    // other fringe.
    const std::array<Edge, 4> edges{{{-1, fringe}, {-1, 0}, {1, 0}, {1, fringe}}};
    for (std::size_t index = 1; index < points.size(); ++index) {
        if (!points[index].joinsPrevious) {
            continue;
        }
        const Rung older = rungAt(index - 1);
        const Rung newer = rungAt(index);
        for (std::size_t lane = 1; lane < edges.size(); ++lane) {
            const Edge right = edges[lane - 1];
            const Edge left = edges[lane];
            // The corners go round the strip in order. Neighbouring strips share a rung, so they
            // meet without a crack.
            const std::array corners{older.crossing(right), newer.crossing(right), newer.crossing(left),
                                     older.crossing(left)};
            painter.draw(painter.solid(), corners);
        }
    }
}

} // namespace engine
