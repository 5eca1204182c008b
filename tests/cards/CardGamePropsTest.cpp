/*
 * Checks two kinds of card props on a shop started from the "early" state. A fan is hidden and
 * shown again, and must then have one active group and a shared card back. The pool is emptied
 * through its static lookup, one prop is parented to a mat and ended, and the next lookup must
 * give that prop back.
 */
#include "cards/play/CardGameProps.h"
#include "cards/ui/CardUI.h"
#include "cards/world/Card3dUIGroup.h"
#include "engine/input/Input.h"
#include "scenes/cards/PlayCards.h"
#include "support/PlayTest.h"

#include <set>

namespace foil
{
namespace
{

// The card-game props of the shop: fans in the customers' hands, and the pool of play props.
class CardGamePropsTest : public PlayTest
{
protected:
    CardGamePropsTest() { Start("early"); }
};

TEST_F(CardGamePropsTest, AFanShowsOneOfItsFansAndEveryCardWearsADrawnBack)
{
    Object& holder = Object::Create("Hand");
    CardFanRandomizer& fan = AddCardFan(holder);
    for (int round = 0; round < 10; ++round)
    {
        fan.GetObject().SetActive(false);
        fan.GetObject().SetActive(true); // each showing rolls anew
        int shown = 0;
        for (const Ref<Object>& group : fan.m_CardFanGrpList)
            shown += group->IsActive() ? 1 : 0;
        EXPECT_EQ(shown, 1);
        ASSERT_FALSE(fan.m_MeshRendererList.empty());
        const MaterialPtr back = fan.m_MeshRendererList.back()->GetMaterial();
        // Index 0 is the front card, so the comparison starts at 1 and takes the last renderer's
        // material as the reference.
        for (size_t i = 1; i < fan.m_MeshRendererList.size(); ++i)
            EXPECT_EQ(fan.m_MeshRendererList[i]->GetMaterial(), back) << "all but the front card share a back";
    }
}

TEST_F(CardGamePropsTest, ThePoolLendsItsHiddenPropsUntilNoneIsLeftAndTakesThemBack)
{
    PlayCardPool& pool = *PlayCardPool::Existing();
    ASSERT_FALSE(pool.m_PlayCardPoolList.empty());
    for (const Ref<PlayCard>& prop : pool.m_PlayCardPoolList)
        EXPECT_FALSE(prop->GetObject().IsActive()) << "hidden until taken";

    std::set<PlayCard*> lent;
    // The set drops repeats, so its size matches the pool's only if no prop is lent twice.
    for (size_t i = 0; i < pool.m_PlayCardPoolList.size(); ++i)
        lent.insert(PlayCardPool::FindPlayCard().Get());
    EXPECT_EQ(lent.size(), pool.m_PlayCardPoolList.size());
    EXPECT_FALSE(PlayCardPool::FindPlayCard()) << "the pool does not grow";

    PlayCard& prop = **lent.begin();
    Object& mat = Object::Create("Mat");
    mat.SetPosition({1, 0.8f, 2});
    prop.ParentCardGrpToObj(mat);
    EXPECT_EQ(prop.m_CardGrp->Parent().Get(), &mat);
    EXPECT_NEAR(Distance(prop.m_CardGrp->Position(), mat.Position()), 0, 1e-5f);
    // Every other prop is still lent out, so the lookup below can only find this one.
    prop.EndPlay();
    EXPECT_FALSE(prop.GetObject().IsActive());
    EXPECT_EQ(prop.m_CardGrp->Parent().Get(), prop.m_ParentRoot.Get());
    EXPECT_EQ(PlayCardPool::FindPlayCard().Get(), &prop);
}

} // namespace
} // namespace foil
