#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace foil
{

// The models baked from data/models/, by name: "goods/Deodorant". Cached for the run; throws AssetError.
MeshPtr LoadMesh(std::string_view name);

// A material of data/tables/materials.json. Every caller gets the same one, so a change to it shows on all that wear
// it. Throws AssetError.
MaterialPtr LoadMaterial(std::string_view name);

// The bytes of a mesh file, with its far meshes, each coarser than the last, and without bones. Decoding throws
// AssetError.
std::string EncodeMesh(const Mesh& mesh);
MeshPtr DecodeMesh(std::string_view bytes);

} // namespace foil
