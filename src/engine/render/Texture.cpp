#include "engine/render/Texture.h"

#include "engine/core/Folders.h"
#include "engine/core/PerRun.h"
#include "engine/render/gl/Gl.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace foil
{

namespace
{

// A patched texture keeps only this many smaller copies, so that a patch touches little of each.
constexpr int kPatchedLevels = 4;
constexpr int kPatchGrid = 1 << kPatchedLevels;
constexpr size_t kMostPatches = 256;
// A picture's signature and the chunk that gives its size.
constexpr std::size_t kPngHeaderBytes = 64;

// The pictures that OnCardBudget bounds.
struct BoundedOnCard
{
    Texture::OnCardBudget budget;
    gl::DrawnOrder order;
};

struct LoadedTextures
{
    std::map<std::pair<std::string, Tiling>, TexturePtr> byName;
    BoundedOnCard bounded; // after the pictures, so that it goes first and they never touch it as they go
};

struct StandIns
{
    std::map<std::pair<int, int>, TexturePtr> byKind; // by side and tiling
};

bool IsBounded(const Texture::OnCardBudget& budget, std::string_view name)
{
    return std::ranges::any_of(budget.folders, [&](const std::string& folder) { return name.starts_with(folder); });
}

std::string AssetName(std::string_view name)
{
    return fmt::format("art/{}.png", name);
}

// The card holds premultiplied colours: they filter without dark fringes.
Bitmap Premultiplied(const Bitmap& source, Int2 corner, Int2 size)
{
    Bitmap result(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
    {
        const Pixel* from = &source.At(corner.x, corner.y + y);
        Pixel* to = &result.At(0, y);
        for (int x = 0; x < size.x; ++x)
        {
            const unsigned alpha = from[x].a;
            const auto scale = [alpha](unsigned channel) {
                return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
            };
            to[x] = {scale(from[x].r), scale(from[x].g), scale(from[x].b), from[x].a};
        }
    }
    return result;
}

// A side of one pixel stays one pixel, and an odd side loses its last column or row, as the card's smaller copies do.
Bitmap Halved(const Bitmap& source)
{
    Bitmap result(std::max(1, source.width / 2), std::max(1, source.height / 2));
    // Only a side of one pixel has no second column or row to take.
    const int right = source.width > 1 ? 1 : 0;
    for (int y = 0; y < result.height; ++y)
    {
        const Pixel* top = &source.At(0, y * 2);
        const Pixel* bottom = &source.At(0, std::min(y * 2 + 1, source.height - 1));
        Pixel* to = &result.At(0, y);
        for (int x = 0; x < result.width; ++x)
        {
            const int left = x * 2;
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                return static_cast<std::uint8_t>((top[left].*channel + top[left + right].*channel +
                                                  bottom[left].*channel + bottom[left + right].*channel + 2) /
                                                 4);
            };
            to[x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return result;
}

// The picture and its smaller copies, each half the last, down to a pixel: made where the picture is read, they spare
// the frame that hands it to the card the work of making them.
MipChain ChainOf(Bitmap picture)
{
    MipChain chain;
    chain.push_back(std::move(picture));
    while (chain.back().width > 1 || chain.back().height > 1)
        chain.push_back(Halved(chain.back()));
    return chain;
}

Bitmap ReadPicture(const std::string& asset)
{
    std::optional<Bitmap> bitmap = DecodePng(ReadAsset(asset));
    if (!bitmap)
        throw AssetError(fmt::format("{} is not a picture", asset));
    return std::move(*bitmap);
}

MipChain ReadChain(const std::string& asset)
{
    const Bitmap picture = ReadPicture(asset);
    return ChainOf(Premultiplied(picture, {}, picture.Size()));
}

// Reads baked pictures on threads of its own, in the order asked. Each comes out premultiplied, ready for the card.
class PictureReader
{
public:
    using Ticket = std::uint64_t;

    PictureReader()
    {
        const unsigned workers = std::clamp(std::thread::hardware_concurrency() / 4, 1u, kMostWorkers);
        for (unsigned i = 0; i < workers; ++i)
            m_Workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }

    std::shared_future<MipChain> Read(std::string asset, Ticket& ticket)
    {
        Asked asked{std::move(asset)};
        std::shared_future<MipChain> read = asked.promise.get_future().share();
        {
            const std::scoped_lock lock(m_Mutex);
            ticket = asked.ticket = ++m_LastTicket;
            m_Queue.push_back(std::move(asked));
        }
        m_Wake.notify_one();
        return read;
    }

    // Reads it on this thread if no worker has taken it yet: a frame that needs a picture now waits for that one
    // alone, not for everything asked before it, such as the art of a showcase that has just come into view.
    void ReadNowIfWaiting(Ticket ticket)
    {
        std::unique_lock lock(m_Mutex);
        const auto asked = std::ranges::find(m_Queue, ticket, &Asked::ticket);
        if (asked == m_Queue.end())
            return;
        Asked taken = std::move(*asked);
        m_Queue.erase(asked);
        lock.unlock();
        Fulfil(taken);
    }

private:
    static constexpr unsigned kMostWorkers = 4;

    struct Asked
    {
        std::string asset;
        std::promise<MipChain> promise;
        Ticket ticket = 0;
    };

    static void Fulfil(Asked& asked)
    {
        try
        {
            asked.promise.set_value(ReadChain(asked.asset));
        }
        catch (...)
        {
            asked.promise.set_exception(std::current_exception());
        }
    }

    void Work(const std::stop_token& stop)
    {
        while (true)
        {
            std::unique_lock lock(m_Mutex);
            if (!m_Wake.wait(lock, stop, [this] { return !m_Queue.empty(); }))
                return;
            Asked asked = std::move(m_Queue.front());
            m_Queue.pop_front();
            lock.unlock();
            Fulfil(asked);
        }
    }

    std::mutex m_Mutex;
    std::condition_variable_any m_Wake;
    std::deque<Asked> m_Queue;
    Ticket m_LastTicket = 0;
    std::vector<std::jthread> m_Workers; // last, so that they have stopped before the queue goes
};

bool IsRead(const std::shared_future<MipChain>& read)
{
    return read.valid() && read.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

void Texture::ReadAhead()
{
    if (m_Name != 0 && m_IsBounded)
        PerRun<LoadedTextures>().bounded.order.Drawn(*this, m_Drawn, m_OnCard.Bytes()); // wanted, so kept
    else if (m_Name == 0 && !m_Asset.empty() && !m_Read.valid())
        m_Read = PerRun<PictureReader>().Read(m_Asset, m_ReadTicket);
}

bool Texture::IsAtHand() const
{
    return m_Name != 0 || m_Asset.empty() || IsRead(m_Read);
}

void Texture::UploadRead(float milliseconds)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<float, std::milli>(milliseconds));
    for (const auto& [key, texture] : PerRun<LoadedTextures>().byName)
    {
        if (Clock::now() >= end)
            return;
        if (texture->m_Name == 0 && IsRead(texture->m_Read))
            texture->Bind(0);
    }
}

TexturePtr Texture::StandInFor(const Texture& texture)
{
    const auto isPowerOfTwo = [](int side) { return std::has_single_bit(static_cast<unsigned>(side)); };
    return StandIn(isPowerOfTwo(texture.m_Size.x) && isPowerOfTwo(texture.m_Size.y), texture.m_Tiling);
}

// The sampling code a driver compiles may differ with the tiling and with whether the sides are powers of two. Two and
// three pixels give both kinds, with mips.
TexturePtr Texture::StandIn(bool hasSidesOfPowersOfTwo, Tiling tiling)
{
    const int side = hasSidesOfPowersOfTwo ? 2 : 3;
    TexturePtr& standIn = PerRun<StandIns>().byKind[{side, static_cast<int>(tiling)}];
    if (!standIn)
        standIn = FromBitmap(Bitmap(side, side), tiling);
    return standIn;
}

TexturePtr Texture::Load(std::string_view name, Tiling tiling)
{
    auto& loaded = PerRun<LoadedTextures>().byName;
    const std::pair key(std::string(name), tiling);
    if (const auto found = loaded.find(key); found != loaded.end())
        return found->second;

    const std::string asset = AssetName(name);
    // The header is enough to know its size: the pixels are read when it is first drawn, or read ahead.
    const std::optional<Int2> size = ReadPngSize(ReadAssetStart(asset, kPngHeaderBytes));
    if (!size)
        throw AssetError(fmt::format("{} is not a picture", asset));
    const TexturePtr texture(new Texture(*size, tiling));
    texture->m_Asset = asset;
    texture->m_LoadedAs = name;
    texture->m_IsBounded = IsBounded(PerRun<LoadedTextures>().bounded.budget, name);
    return loaded[key] = texture;
}

void Texture::BoundOnCard(OnCardBudget budget)
{
    BoundedOnCard& bounded = PerRun<LoadedTextures>().bounded;
    bounded.budget = std::move(budget);
    for (const auto& [key, texture] : PerRun<LoadedTextures>().byName)
    {
        texture->m_IsBounded = IsBounded(bounded.budget, texture->m_LoadedAs);
        if (!texture->m_IsBounded)
            bounded.order.Remove(texture->m_Drawn);
        else if (texture->m_Name != 0)
            bounded.order.Drawn(*texture, texture->m_Drawn, texture->m_OnCard.Bytes());
    }
}

void Texture::GiveUpUndrawn()
{
    BoundedOnCard& bounded = PerRun<LoadedTextures>().bounded;
    while (Texture* undrawn = bounded.order.NextToGiveUp(bounded.budget.bytes, OnCardBudget::kFramesKept))
        undrawn->GiveUpCopy();
    bounded.order.EndFrame();
}

void Texture::GiveUpCopy()
{
    PerRun<LoadedTextures>().bounded.order.Remove(m_Drawn);
    glDeleteTextures(1, &m_Name);
    m_Name = 0;
    m_OnCard.Set(0);
    m_Patches.clear(); // the next upload is whole
}

bool Texture::Exists(std::string_view name)
{
    return HasAsset(AssetName(name));
}

TexturePtr Texture::FromBitmap(Bitmap bitmap, Tiling tiling)
{
    TexturePtr texture(new Texture(bitmap.Size(), tiling));
    texture->m_Bitmap = std::move(bitmap);
    texture->m_InMemory.Set(static_cast<std::int64_t>(texture->m_Bitmap.pixels.size() * sizeof(Pixel)));
    return texture;
}

TexturePtr Texture::Blank(Int2 size)
{
    return FromBitmap(Bitmap(size.x, size.y));
}

Pixel Texture::At(Vec2 uv) const
{
    if (m_Bitmap.pixels.empty())
        return {255, 255, 255, 255};
    const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(m_Bitmap.width)), 0, m_Bitmap.width - 1);
    const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(m_Bitmap.height)), 0, m_Bitmap.height - 1);
    return m_Bitmap.At(x, y);
}

Texture::~Texture()
{
    if (m_Name != 0)
        glDeleteTextures(1, &m_Name);
}

void Texture::Patch(Int2 corner, const Bitmap& patch)
{
    const Int2 end = corner + patch.Size();
    if (corner.x < 0 || corner.y < 0 || end.x > m_Bitmap.width || end.y > m_Bitmap.height)
        throw std::out_of_range("the patch lies outside the texture");
    if (patch.pixels.empty())
        return;
    for (int y = 0; y < patch.height; ++y)
        std::copy_n(&patch.At(0, y), patch.width, &m_Bitmap.At(corner.x, corner.y + y));

    if (m_Name == 0)
        return;
    if (m_Patches.size() < kMostPatches)
        m_Patches.emplace_back(corner, patch.Size());
    else
        m_Patches = {{Int2(0), m_Size}};
}

unsigned Texture::Bind(int unit)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    if (m_Name == 0)
        Upload();
    glBindTexture(GL_TEXTURE_2D, m_Name);
    for (const auto& [corner, size] : std::exchange(m_Patches, {}))
        UploadPatch(corner, size);
    if (m_IsBounded)
        PerRun<LoadedTextures>().bounded.order.Drawn(*this, m_Drawn, m_OnCard.Bytes());
    return m_Name;
}

void Texture::Upload()
{
    glGenTextures(1, &m_Name);
    glBindTexture(GL_TEXTURE_2D, m_Name);
    if (m_Asset.empty())
    {
        const Bitmap pixels = Premultiplied(m_Bitmap, {}, m_Bitmap.Size());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.pixels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    else
    {
        // A picture read ahead comes with its smaller copies; one that was not is read now.
        const std::shared_future<MipChain> read = std::exchange(m_Read, {});
        if (read.valid() && !IsRead(read))
            PerRun<PictureReader>().ReadNowIfWaiting(m_ReadTicket);
        gl::Device::Get().m_Stats.picturesReadNow += read.valid() ? 0 : 1;
        const MipChain readNow = read.valid() ? MipChain() : ReadChain(m_Asset);
        const MipChain& chain = read.valid() ? read.get() : readNow;
        // Room for every copy at once: given one by one, the driver would hold each apart until the set is whole.
        glTexStorage2D(GL_TEXTURE_2D, Count(chain), GL_RGBA8, chain[0].width, chain[0].height);
        for (int level = 0; level < Count(chain); ++level)
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, chain[level].width, chain[level].height, GL_RGBA,
                            GL_UNSIGNED_BYTE, chain[level].pixels.data());
    }

    m_OnCard.Set(gl::BytesWithMips(m_Size, sizeof(Pixel)));

    const GLint wrap = m_Tiling == Tiling::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

void Texture::UploadPatch(Int2 corner, Int2 size)
{
    const Int2 first = corner / kPatchGrid * kPatchGrid;
    const Int2 end = glm::min((corner + size + kPatchGrid - 1) / kPatchGrid * kPatchGrid, m_Size);
    Bitmap pixels = Premultiplied(m_Bitmap, first, end - first);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kPatchedLevels);
    for (int level = 0; level <= kPatchedLevels; ++level)
    {
        glTexSubImage2D(GL_TEXTURE_2D, level, first.x >> level, first.y >> level, pixels.width, pixels.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.pixels.data());
        if (pixels.width < 2 || pixels.height < 2)
            break; // a narrow patch at the edge has no share of the smaller copies beyond this
        pixels = Halved(pixels);
    }
}

} // namespace foil
