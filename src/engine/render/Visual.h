#pragma once

#include "engine/render/Listed.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace foil
{

// Where a picture is seen from, for shapes that turn to face it.
struct Viewpoint
{
    Vec3 position;
    Quat rotation = kNoRotation;
};

// The base of everything that is drawn with materials. SetEnabled(false) hides it and leaves its object active.
class Visual : public Listed<Visual>
{
public:
    Visual();
    ~Visual() override;

    // Every visual of the run, switched on or not, in no order: what is switched off now may be switched on later, as
    // the people of a pool are. Renderer::Prepare makes ready the drawing of all of them.
    static const std::vector<Visual*>& All();

    // One material for each part of the shape; the last one also paints any further parts.
    // An empty entry hides its part.
    const std::vector<MaterialPtr>& Materials() const { return m_Materials; }
    const MaterialPtr& GetMaterial(int slot = 0) const { return m_Materials.at(slot); }
    void SetMaterial(MaterialPtr material, int slot = 0);
    void SetMaterials(std::vector<MaterialPtr> materials);
    // Swaps the slot's material for a copy that only this renderer shows, the first time it is asked, and returns that.
    const MaterialPtr& OwnMaterial(int slot = 0);

    // Only solid things at least as large as a stool cast the sun's shadow anyway.
    bool m_CastsShadow = true;
    // Drawn into the sun's shadow map and nowhere else: it casts for a shape that is drawn without casting.
    bool m_OnlyCasts = false;
    // Beyond this many metres it is not drawn. Nor is anything that would be only a speck.
    float m_DrawDistance = kInfinity;
    // Left out of every picture while it still casts its shadow: set for what has come too near the eye to be seen.
    bool m_IsOutOfView = false;

    const Bounds& WorldBounds();
    // How near its finest shape, as it stands now, comes to a point, up to `within`: `within` when nowhere nearer.
    float DistanceTo(Vec3 point, float within);

    // The rest is for the renderer.
    struct Placement
    {
        Mat4 matrix{1};
        Vec3 center;
        float radius = -1; // negative: nothing to draw
        Bounds bounds;
        bool isMirrored = false;
        bool isInForeground = false;
        bool isViewingLit = false;       // below a ViewingLight
        std::int64_t lastMoveFrame = -1; // -1: not since it was first drawn
    };

    // Changes whenever a Foreground or a ViewingLight comes or goes.
    static int HoldersRevision();
    const Placement& GetPlacement(int holdersRevision);
    const Material* MaterialOfPart(int part) const;
    // The shape at a size on screen; none for one that has a single part and is made anew for each picture.
    virtual const Mesh* MeshAt(float /*shareOfScreen*/) const { return nullptr; }
    // Whether the shape is more than its mesh moved as a whole. It must then be fetched with WriteGeometry.
    virtual bool IsDeformed() const { return true; }
    // Appends a part as it stands in the world now.
    virtual void WriteGeometry(const MeshPart* part, const Viewpoint& viewpoint, Geometry& out) const = 0;

protected:
    virtual Bounds MeasureBounds() const = 0;
    void ShapeChanged() { m_IsStale = true; }

    void OnEnable() override;
    void OnMoved() override;
    void OnRearranged() override { m_HoldersRevision = -1; }

private:
    void Refresh();

    bool m_IsStale = true;
    int m_HoldersRevision = -1;
    std::int64_t m_MoveFrame = 0;
    Placement m_Placement;
    std::vector<MaterialPtr> m_Materials;
    std::vector<MaterialPtr> m_OwnMaterials;
    size_t m_PlaceInAll = 0;
};

} // namespace foil
