#include "cards/art/LoadStreamTexture.h"

#include "cards/data/MonsterData.h"
#include "cards/ui/CardFaceParts.h"
#include "cards/ui/CardUI.h"
#include "engine/core/Bitmap.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Canvas.h"
#include "framework/events/CEventManager.h"
#include "framework/tables/DataTables.h"
#include "scenes/cards/CardFace.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace foil
{
namespace
{

constexpr const char* kName = "Brinzolt_FoxB";

struct Answers : Component
{
    void OnEnable() override { CEventManager::AddListener(*this, &Answers::OnCompleted); }
    void OnCompleted(const CEventPlayer_LoadStreamTextureCompleted& evt) { heard.push_back(evt); }

    std::vector<CEventPlayer_LoadStreamTextureCompleted> heard;
};

std::string Art()
{
    Bitmap picture(8, 4, Pixel{200, 40, 90, 255});
    picture.At(0, 0) = Pixel{0, 0, 0, 255};
    return EncodePng(picture);
}

class LoadStreamTextureTest : public EngineTest
{
protected:
    LoadStreamTextureTest() { StartRun(); }

    void StartRun()
    {
        m_Loader = Object::Create("Loader").Add<LoadStreamTexture>();
        m_Loader->m_ImageURL = m_Server.Url("/streamTexture/");
        m_Loader->m_DownloadOptions.trustedCertificates = m_Server.CertificateFile();
        m_Answers = Object::Create("Answers").Add<Answers>();
    }

    // Runs frames until the loader has answered, as the game would.
    // Up to ten seconds of the wall clock, as a busy machine may take a while over a handshake.
    void AwaitAnswer()
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (m_Answers->heard.empty() && std::chrono::steady_clock::now() < end)
        {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_FALSE(m_Answers->heard.empty()) << "no answer";
    }

    LoopbackServer m_Server;
    Ref<LoadStreamTexture> m_Loader;
    Ref<Answers> m_Answers;
};

// One download however many faces ask; then memory, and in the next run the disk, without the server.
TEST_F(LoadStreamTextureTest, ArtIsFetchedOnceCachedAndReadBackWithoutTheServer)
{
    m_Server.Reply(fmt::format("/streamTexture/{}.png", kName), Art());
    EXPECT_FALSE(LoadStreamTexture::GetImage(kName));
    EXPECT_FALSE(LoadStreamTexture::GetImage(kName));
    EXPECT_TRUE(m_Loader->IsLoading(kName));
    AwaitAnswer();
    ASSERT_EQ(m_Answers->heard.size(), 1u);
    EXPECT_TRUE(m_Answers->heard[0].m_IsSuccess);
    EXPECT_EQ(m_Answers->heard[0].m_FileName, kName);
    EXPECT_FALSE(m_Loader->IsLoading(kName));

    const TexturePtr fetched = LoadStreamTexture::GetImage(kName);
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched, cardface::Picture(kName)); // what a face shows under that name
    EXPECT_TRUE(DataFiles::Exists(LoadStreamTexture::CacheFileName(kName)));

    Restart();
    StartRun();
    m_Loader->m_ImageURL = "https://127.0.0.1:9/nothing-here/";
    const TexturePtr cached = LoadStreamTexture::GetImage(kName);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->Size(), Int2(8, 4));
    EXPECT_FALSE(m_Loader->IsLoading(kName));
}

// A missing picture, an untrusted server, a reply cut short or one that is no picture: nothing is kept, every face
// hears of it, and the next request tries again.
TEST_F(LoadStreamTextureTest, AFailedFetchCachesNothingAndIsTriedAgain)
{
    m_Server.CutOff("/streamTexture/Cut.png");
    m_Server.Reply("/streamTexture/Text.png", "<html>not here</html>");
    m_Server.Reply("/streamTexture/Untrusted.png", Art());
    for (const std::string name : {"Missing", "Cut", "Text", "Untrusted"})
    {
        m_Loader->m_DownloadOptions.trustedCertificates = name == "Untrusted" ? "" : m_Server.CertificateFile();
        m_Answers->heard.clear();
        EXPECT_FALSE(LoadStreamTexture::GetImage(name));
        AwaitAnswer();
        ASSERT_EQ(m_Answers->heard.size(), 1u) << name;
        EXPECT_FALSE(m_Answers->heard[0].m_IsSuccess) << name;
        EXPECT_FALSE(LoadStreamTexture::FindLoaded(name)) << name;
        EXPECT_FALSE(DataFiles::Exists(LoadStreamTexture::CacheFileName(name))) << name;
        EXPECT_FALSE(LoadStreamTexture::GetImage(name)) << name;
        EXPECT_TRUE(m_Loader->IsLoading(name)) << name << " is fetched again";
        m_Answers->heard.clear(); // the second fetch ends before the next name's begins
        AwaitAnswer();
    }
}

TEST_F(LoadStreamTextureTest, ADamagedCacheFileIsFetchedAgain)
{
    DataFiles::Write(LoadStreamTexture::CacheFileName(kName), Art().substr(0, 30));
    m_Server.Reply(fmt::format("/streamTexture/{}.png", kName), Art());
    EXPECT_FALSE(LoadStreamTexture::GetImage(kName));
    EXPECT_TRUE(m_Loader->IsLoading(kName));
    AwaitAnswer();
    EXPECT_TRUE(m_Answers->heard.at(0).m_IsSuccess);
    Restart();
    StartRun();
    EXPECT_TRUE(LoadStreamTexture::GetImage(kName));
}

// A creature without art of its own asks for it under its expansion's and its own name.
TEST_F(LoadStreamTextureTest, ACreatureWithoutArtShowsItOnceFetched)
{
    MonsterData creature;
    creature.MonsterType = EMonsterType::FoxB;
    m_Server.Reply(fmt::format("/streamTexture/{}.png", kName), Art());
    EXPECT_EQ(creature.GetIcon(ECardExpansionType::Brinzolt), "");
    AwaitAnswer();
    EXPECT_EQ(creature.GetIcon(ECardExpansionType::Brinzolt), kName);
}

// A face of a creature whose art is not shipped waits under the loading picture, and shows the art once it has come.
TEST_F(LoadStreamTextureTest, AFaceShowsFetchedArtWhenItArrives)
{
    for (MonsterData& row : PerRun<DataTables>().m_MonsterData_SO.m_DataList)
        if (row.MonsterType == EMonsterType::FoxB)
            row.Icon.clear();
    m_Server.Reply(fmt::format("/streamTexture/{}.png", kName), Art());
    CardUI& face = []() -> CardUI& {
        const Object::Wiring wiring;
        return BuildCardFace(Object::Create("Card").Add<ui::Canvas>(CardUI::kCardSize, 0.063f));
    }();
    const CardData card{ECardExpansionType::Brinzolt, EMonsterType::FoxB};
    face.SetCardUI(card);
    EXPECT_EQ(face.m_MonsterImage->GetTexture(), Texture::Load(cardface::kLoadingPicture));
    AwaitAnswer();
    RunFrames();
    EXPECT_EQ(face.m_MonsterImage->GetTexture(), LoadStreamTexture::FindLoaded(kName));

    // A second face finds it at once.
    CardUI& other = []() -> CardUI& {
        const Object::Wiring wiring;
        return BuildCardFace(Object::Create("Other").Add<ui::Canvas>(CardUI::kCardSize, 0.063f));
    }();
    other.SetCardUI(card);
    EXPECT_EQ(other.m_MonsterImage->GetTexture(), LoadStreamTexture::FindLoaded(kName));
}

TEST_F(LoadStreamTextureTest, TheServersAddressIsASetting)
{
    Restart();
    StoredSettings::SetString(LoadStreamTexture::kImageURLSetting, "https://art.example/cards/");
    EXPECT_EQ(Object::Create("Loader").Add<LoadStreamTexture>().m_ImageURL, "https://art.example/cards/");
    StoredSettings::Remove(LoadStreamTexture::kImageURLSetting);
    Restart();
    EXPECT_EQ(Object::Create("Loader").Add<LoadStreamTexture>().m_ImageURL, LoadStreamTexture::kDefaultImageURL);
}

} // namespace
} // namespace foil
