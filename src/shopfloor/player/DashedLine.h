#pragma once

#include "engine/render/MeshRenderer.h"

namespace foil
{

// A dashed rectangle on the floor, as large as its object's scale, that shows while furniture is being moved. Its
// dashes and thickness stay the same whatever that scale is.
class DashedLine : public Component
{
public:
    float m_TilingAmount = 8; // dashes to the metre
    float m_ScaleAmount = 0.05f;
    Required<MeshRenderer> m_RendererHorizontal1{*this, "m_RendererHorizontal1"}; // along x
    Required<MeshRenderer> m_RendererHorizontal2{*this, "m_RendererHorizontal2"};
    Required<MeshRenderer> m_RendererVertical1{*this, "m_RendererVertical1"}; // along z
    Required<MeshRenderer> m_RendererVertical2{*this, "m_RendererVertical2"};

private:
    void OnCreate() override;
    void FitEdges(MeshRenderer& first, MeshRenderer& second, float length, float breadth) const;
};

} // namespace foil
