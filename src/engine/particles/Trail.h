#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/Timeline.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A fading ribbon along the way that its object has just come. Being disabled clears it.
class Trail final : public Renderer {
public:
    static void describe(Type<Trail>& type);

    bool isEmitting() const { return emitting; }
    /// What is already drawn fades as usual, and is not joined to what is drawn later.
    void setEmitting(bool emit) { emitting = emit; }
    void clear() { points.clear(); }
    int pointCount() const { return static_cast<int>(points.size()); }

    Box bounds() const override;

    /// Seconds that a point lasts.
    float lifetime = 0.3f;
    /// In the object's units.
    float width = 0.3f;
    float widthMultiplier = 1;
    /// These run from 0 at a new point to 1 at the end of its life.
    Curve widthOverLife = Curve::linear(0, 1, 1, 0);
    Gradient colorOverLife;
    Color color;
    bool realTime = false;

private:
    struct Point {
        Vec2 position{0};
        float age = 0;
        bool joinsPrevious = false;
    };
    struct Rung;

    /// Enough for a point on every step of two seconds; beyond that the oldest give way.
    static constexpr std::size_t capacity = 128;

    void onCreate() override;
    void onDisable() override;
    void onEffects() override;
    void draw(Painter& painter) override;

    void extend();
    Rung rungAt(std::size_t index) const;
    float lifeFraction(const Point& point) const;
    float halfWidthAt(const Point& point) const;

    bool emitting = true;
    bool additive = false;
    bool wasEmitting = false;
    /// In the world, oldest first.
    std::vector<Point> points;
};

} // namespace engine
