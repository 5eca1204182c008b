#pragma once

#include "engine/net/Download.h"
#include "engine/render/Texture.h"
#include "framework/singletons/CSingleton.h"

namespace foil
{

// Fetches creature art that the game does not ship, by name, from the content server, and keeps it: in memory for the
// rest of the run and as a PNG in the data folder for later runs. A request never waits. It answers at once with the
// picture, or with nothing while the picture is fetched; then CEventPlayer_LoadStreamTextureCompleted tells whether
// it came. A failure caches nothing, and the next request tries again.
//
// Every creature that ships carries its art, so ordinary play asks for nothing.
class LoadStreamTexture : public CSingleton<LoadStreamTexture>
{
public:
    // The setting that holds the server's address. A name and ".png" are put straight after it.
    static constexpr const char* kImageURLSetting = "CardArtAddress";
    static constexpr const char* kDefaultImageURL = "https://content.foilhouse.example/streamTexture/";

    TexturePtr m_LoadingSprite; // what a face shows meanwhile
    std::string m_ImageURL;
    DownloadOptions m_DownloadOptions;

    // From memory, from the disk, or nothing while it is fetched.
    static TexturePtr GetImage(const std::string& fileName);
    // From memory only; it starts nothing.
    static TexturePtr FindLoaded(std::string_view fileName);
    // The cached file, or nothing when there is none or it no longer reads as a picture.
    static TexturePtr LoadPNG(const std::string& fileName);
    static void WriteImageOnDisk(const Bitmap& picture, const std::string& fileName);
    static std::string CacheFileName(const std::string& fileName) { return fileName + ".png"; }

    bool IsLoading(std::string_view fileName) const;

private:
    void OnCreate() override;
    Sequence LoadTextureFromWeb(std::string fileName);
    void Store(const std::string& fileName, TexturePtr picture);

    std::vector<TexturePtr> m_LoadedSpriteList;
    std::map<std::string, TexturePtr, std::less<>> m_LoadedSpriteDict;
    std::vector<std::string> m_CurrentLoadingFileNameList;
};

} // namespace foil
