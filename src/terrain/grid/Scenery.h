#pragma once

#include "engine/render/ArtSet.h"
#include "engine/scene/Component.h"
#include "engine/templates/Asset.h"

class TerrainSlice;

/// What one world adds to its levels' own rows and pieces.
class WorldScenery : public engine::Asset {
public:
    static void describe(engine::Type<WorldScenery>& type);

    /// A level belongs to the world in whose folder the art of its first row lies.
    std::string artFolder;
    /// By the name of a kind of row, what is laid over every such row.
    std::map<std::string, engine::Ref<engine::Object>> dressing;
    /// The effect of a traveller who drops into this world's water, such as a spurt of lava; none for the
    /// run's own splash.
    engine::Ref<engine::Object> splash;
};

/// Dresses the rows as their world asks, and has that world's art rasterised before the run.
class Scenery : public engine::Component {
public:
    static void describe(engine::Type<Scenery>& type);

    /// The splash of the world that is being played, or none.
    engine::Ref<engine::Object> splash() const { return world ? world->splash : nullptr; }

private:
    void onCreate() override;

    void dress(engine::Ref<TerrainSlice> row);
    void enterWorldOf(const engine::Art& rowArt);
    void prepareArt(float pixelsPerUnit);
    /// The scale that the interface is drawn at, as pixels per world unit for an `ArtSet`; without a canvas
    /// on the screen, the field's.
    static float interfacePixelsPerUnit(float pixelsPerWorldUnit);

    /// Holds a `WorldScenery` for each world.
    std::string worldFolder;
    /// Art that runs show in every world, at the field's scale.
    std::vector<std::string> commonArtFolders;
    /// Art of the interface over the run, which is drawn at the canvas's scale and not the field's.
    std::vector<std::string> interfaceArtFolders;
    /// And single pieces of art that lie outside those folders.
    std::vector<engine::Art> commonArt;

    bool levelIsNew = true;
    std::shared_ptr<WorldScenery> world;
    engine::ArtSet art;
    engine::ArtSet interfaceArt;
};

/// Slides its object along its row so that it stays at the deadly side limit, which is upright on the screen
/// while the rows move aslant.
class SideLimitMark : public engine::Component {
public:
    static void describe(engine::Type<SideLimitMark>& type);

    bool marksRightLimit() const { return side > 0; }

private:
    void onEnable() override;
    void onLateFrame() override;

    /// -1 for the left limit, 1 for the right.
    float side = 1;
    /// World units towards the middle.
    float inset = 0;
    engine::Ref<TerrainSlice> row;
};
