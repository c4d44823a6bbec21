#pragma once

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

/// Shows the world round its object on the whole screen, looking along +z without perspective.
///
/// Viewport points run from (0, 0) at the lower left of the screen to (1, 1) at its upper right; screen
/// points are pixels from the same corner. The z of both is the distance in front of the camera. Nothing is
/// cut by depth.
class Camera final : public Component {
public:
    static void describe(Type<Camera>& type);
    Camera();

    /// The first active and enabled camera that is marked `main`, as cameras are by default; or null.
    static Camera* main();

    /// Half the height of the view, in world units.
    float orthographicSize() const { return halfHeight; }
    void setOrthographicSize(float size) { halfHeight = size; }
    float pixelsPerUnit() const { return view().zoom.y; }

    LayerMask layers() const { return shownLayers; }

    /// Cameras draw from the lowest depth to the highest.
    int depth() const { return drawOrder; }

    /// Without one, the camera draws over what earlier cameras drew.
    std::optional<Color> clearColor() const { return background; }
    void setClearColor(std::optional<Color> color) { background = color; }

    View view() const;

    Vec3 worldToScreen(Vec3 world) const;
    Vec3 screenToWorld(Vec3 point) const;
    Vec3 worldToViewport(Vec3 world) const { return screenToViewport(worldToScreen(world)); }
    Vec3 viewportToWorld(Vec3 point) const { return screenToWorld(viewportToScreen(point)); }
    static Vec3 screenToViewport(Vec3 point);
    static Vec3 viewportToScreen(Vec3 point);

private:
    float halfHeight = 5;
    LayerMask shownLayers = LayerMask::all();
    int drawOrder = 0;
    std::optional<Color> background;
    bool isMain = true;
};

} // namespace engine
