/*
 * Answers requests for creature pictures from memory, then from the disk cache, and last by
 * starting a download. GetImage and FindLoaded work on the existing loader and give nothing when
 * there is none. A name stays in m_CurrentLoadingFileNameList from the request until its reply has
 * been handled, which keeps GetImage from fetching it twice at once. The download sequence then
 * queues an event with the result.
 */
#include "cards/art/LoadStreamTexture.h"

#include "engine/core/Bitmap.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/StoredSettings.h"
#include "framework/events/CEventManager.h"

namespace foil
{

void LoadStreamTexture::OnCreate()
{
    if (!KeepFirstInstance())
        return;
    m_ImageURL = StoredSettings::GetString(kImageURLSetting, kDefaultImageURL);
}

TexturePtr LoadStreamTexture::FindLoaded(std::string_view fileName)
{
    const Ref<LoadStreamTexture> loader = Existing();
    if (!loader)
        return {};
    const auto found = loader->m_LoadedSpriteDict.find(fileName);
    return found == loader->m_LoadedSpriteDict.end() ? TexturePtr() : found->second;
}

TexturePtr LoadStreamTexture::GetImage(const std::string& fileName)
{
    const Ref<LoadStreamTexture> loader = Existing();
    if (!loader)
        return {};
    if (TexturePtr loaded = FindLoaded(fileName))
        return loaded;
    if (TexturePtr cached = LoadPNG(fileName))
    {
        loader->Store(fileName, cached);
        return cached;
    }
    if (loader->IsLoading(fileName))
        return {};
    // The name is listed before the sequence starts, so a second request during the download
    // returns empty instead of starting another.
    loader->m_CurrentLoadingFileNameList.push_back(fileName);
    loader->Run(loader->LoadTextureFromWeb(fileName));
    return {};
}

bool LoadStreamTexture::IsLoading(std::string_view fileName) const
{
    return std::ranges::find(m_CurrentLoadingFileNameList, fileName) != m_CurrentLoadingFileNameList.end();
}

// A file that no longer decodes is thrown away, so that the picture is fetched again.
TexturePtr LoadStreamTexture::LoadPNG(const std::string& fileName)
{
    const std::string name = CacheFileName(fileName);
    const std::optional<std::string> bytes = DataFiles::Read(name);
    if (!bytes)
        return {};
    std::optional<Bitmap> picture = DecodePng(*bytes);
    if (!picture)
    {
        Log::Warning("[LoadStreamTexture] {} is damaged and is fetched again", name);
        DataFiles::Remove(name);
        return {};
    }
    return Texture::FromBitmap(std::move(*picture));
}

void LoadStreamTexture::WriteImageOnDisk(const Bitmap& picture, const std::string& fileName)
{
    try
    {
        DataFiles::Write(CacheFileName(fileName), EncodePng(picture));
    }
    catch (const StorageError& error)
    {
        Log::Warning("[LoadStreamTexture] {}", error.what()); // it is fetched again next run
    }
}

void LoadStreamTexture::Store(const std::string& fileName, TexturePtr picture)
{
    // A repeated name replaces its entry in the dictionary but adds nothing to the list.
    const auto [entry, isNew] = m_LoadedSpriteDict.insert_or_assign(fileName, picture);
    if (isNew)
        m_LoadedSpriteList.push_back(std::move(picture));
}

// The name is taken by value because the sequence outlives the call, and a reference could dangle
// after the wait.
Sequence LoadStreamTexture::LoadTextureFromWeb(std::string fileName)
{
    const Download download(m_ImageURL + fileName + ".png", m_DownloadOptions);
    co_await Until([&download] { return download.IsDone(); });

    // Only a whole picture is kept: a reply that is not one is as good as none.
    std::optional<Bitmap> picture = DecodePng(download.Body());
    // Both tests are needed: a transfer can succeed and still deliver a body that does not decode.
    const bool isSuccess = download.HasSucceeded() && picture;
    if (!isSuccess)
        Log::Warning("Error: {}", download.HasSucceeded() ? "the reply is not a picture" : download.Error());
    else
    {
        // The disk copy is written first, since the next line moves the bitmap into the texture.
        WriteImageOnDisk(*picture, fileName);
        Store(fileName, Texture::FromBitmap(std::move(*picture)));
    }
    // The name leaves the list after a failure too; otherwise IsLoading would block later tries.
    std::erase(m_CurrentLoadingFileNameList, fileName);
    CEventManager::QueueEvent(CEventPlayer_LoadStreamTextureCompleted{isSuccess, fileName});
}

} // namespace foil
