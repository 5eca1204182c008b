/*
 * Finds meshes and materials by name, and turns meshes into bytes and back. Both loaders look in a
 * cache that lasts for the run and read the asset only on a miss, so later callers share the first
 * one's object. EncodeMesh writes through Writer and DecodeMesh reads through Reader. The bytes
 * carry no field names or version, so the two must agree on the order and type of each value.
 */
#include "engine/render/Models.h"

#include "engine/core/Folders.h"
#include "engine/core/PerRun.h"
#include "engine/storage/Json.h"

#include <fmt/format.h>

#include <cstring>
#include <map>

namespace foil
{

namespace
{

constexpr std::string_view kMaterialFile = "tables/materials.json";

struct MaterialRow
{
    std::string name;
    std::string texture; // may be empty
    float gloss = 0;
    float foil = 0;
    bool isTiled = false;
    bool isSeeThrough = false;
    Color color;

    FOIL_RECORD(MaterialRow, name, texture, gloss, foil, isTiled, isSeeThrough, color);
};

struct MaterialTable
{
    std::vector<MaterialRow> materials;

    FOIL_RECORD(MaterialTable, materials);
};

struct LoadedModels
{
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, MeshPtr, std::less<>> meshes;
    std::map<std::string, MaterialPtr, std::less<>> materials;
};

std::string MeshFile(std::string_view name)
{
    return fmt::format("models/{}.mesh", name);
}

// Mesh files are baked by the build that reads them, so they hold values just as memory does.
struct Writer
{
    std::string bytes;

    template <class T>
    void Put(const T& value)
    {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }

    template <class T>
    void PutList(const std::vector<T>& values)
    {
        // The count goes first, in 32 bits, because TakeList reads it to know how many values
        // follow.
        Put<std::uint32_t>(Count(values));
        for (const T& value : values)
            Put(value);
    }

    void PutMesh(const Mesh& mesh)
    {
        Put(mesh.bounds);
        // One byte holds the count, so a mesh can have at most 255 parts.
        Put<std::uint8_t>(Count(mesh.parts));
        for (const MeshPart& part : mesh.parts)
        {
            PutList(part.vertices);
            PutList(part.indices);
            Put<std::uint8_t>(part.hasGloss);
            Put<std::uint8_t>(part.hasTintSlots);
        }
    }
};

struct Reader
{
    std::string_view bytes;

    template <class T>
    T Take()
    {
        // Checked before each copy, so a truncated file ends in an AssetError and not in a read
        // past the end.
        if (bytes.size() < sizeof(T))
            throw AssetError("the mesh file is cut short");
        T value;
        // Copied rather than cast, since a value may start at an address that does not suit its
        // type.
        std::memcpy(static_cast<void*>(&value), bytes.data(), sizeof(T));
        bytes.remove_prefix(sizeof(T));
        return value;
    }

    template <class T>
    std::vector<T> TakeList()
    {
        std::vector<T> values;
        // The list grows value by value, so a damaged, huge count fails when the bytes run out and
        // does not reserve memory up front.
        for (auto left = Take<std::uint32_t>(); left > 0; --left)
            values.push_back(Take<T>());
        return values;
    }

    std::shared_ptr<Mesh> TakeMesh()
    {
        auto mesh = std::make_shared<Mesh>();
        mesh->bounds = Take<Bounds>();
        mesh->parts.resize(Take<std::uint8_t>());
        for (MeshPart& part : mesh->parts)
        {
            part.vertices = TakeList<Vertex>();
            part.indices = TakeList<std::uint32_t>();
            part.hasGloss = Take<std::uint8_t>() != 0;
            part.hasTintSlots = Take<std::uint8_t>() != 0;
            // Checked once here, because WriteGeometry only adds an offset to each index. One out
            // of range would point at some other mesh's vertices.
            if (std::ranges::any_of(part.indices, [&](std::uint32_t index) { return index >= part.vertices.size(); }))
                throw AssetError("the mesh file names a vertex that it lacks");
        }
        return mesh;
    }
};

} // namespace

MeshPtr LoadMesh(std::string_view name)
{
    auto& loaded = PerRun<LoadedModels>().meshes;
    if (const auto found = loaded.find(name); found != loaded.end())
        return found->second;
    // Decoding comes before the insertion, so a mesh that fails to load leaves no entry and the
    // next call tries again.
    return loaded.emplace(name, DecodeMesh(ReadAsset(MeshFile(name)))).first->second;
}

MaterialPtr LoadMaterial(std::string_view name)
{
    auto& loaded = PerRun<LoadedModels>().materials;
    if (const auto found = loaded.find(name); found != loaded.end())
        return found->second;

    // The whole table is read again for each material not yet cached.
    const auto table = Json::ReadTable<MaterialTable>(ReadAsset(kMaterialFile), kMaterialFile);
    const auto row = std::ranges::find(table.materials, name, &MaterialRow::name);
    if (row == table.materials.end())
        throw AssetError(fmt::format("{} has no material {}", kMaterialFile, name));

    MaterialPtr material = Material::Lit(row->color);
    if (!row->texture.empty())
        material->m_Texture = Texture::Load(row->texture, row->isTiled ? Tiling::Repeat : Tiling::Clamp);
    material->m_Blend = row->isSeeThrough ? Blend::Transparent : Blend::Opaque;
    material->m_Gloss = row->gloss;
    material->m_Foil = row->foil;
    return loaded.emplace(name, std::move(material)).first->second;
}

std::string EncodeMesh(const Mesh& mesh)
{
    Writer writer;
    writer.PutMesh(mesh);
    // A limit of 0 ends the chain even if a far mesh is set, as a written 0 would be taken for the
    // end mark.
    for (const Mesh* look = &mesh; look->far && look->farBelow > 0; look = look->far.get())
    {
        writer.Put(look->farBelow);
        writer.PutMesh(*look->far);
    }
    // The end mark must be a float, since the decoder reads it as the next limit.
    writer.Put(0.0f);
    // A member of a local is not moved on return by itself; without the move the bytes would be
    // copied.
    return std::move(writer.bytes);
}

MeshPtr DecodeMesh(std::string_view bytes)
{
    Reader reader{bytes};
    const std::shared_ptr<Mesh> mesh = reader.TakeMesh();
    // Each look is followed by the share of the screen below which the next, coarser one takes over, or by 0.
    for (std::shared_ptr<Mesh> look = mesh; const float farBelow = reader.Take<float>();)
    {
        std::shared_ptr<Mesh> far = reader.TakeMesh();
        look->far = far;
        look->farBelow = farBelow;
        look = std::move(far);
    }
    return mesh;
}

} // namespace foil
