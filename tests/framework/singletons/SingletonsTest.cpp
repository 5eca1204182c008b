/*
 * Checks which instance two kinds of singleton component settle on, and what becomes of it when a
 * scene is replaced or the game quits. A Clerk placed in a scene goes with that scene, while one
 * that Instance() has to make outlives the next load. Of two Services the first stays and the
 * later one is destroyed.
 */
#include "framework/singletons/CSingleton.h"
#include "framework/singletons/GenericSingletonClass.h"
#include "support/EngineTest.h"

namespace foil
{
namespace
{

using SingletonsTest = EngineTest;
using testing::Contains;
using testing::EndsWith;

struct Clerk : CSingleton<Clerk>
{
};

struct Service : GenericSingletonClass<Service>
{
};

// Two frames of zero length let the load finish without moving the game's clock.
void LoadEmptyScene(Engine& engine)
{
    Scene::Register({"Empty", [] {}});
    Scene::Load("Empty");
    engine.RunFrame(0);
    engine.RunFrame(0);
}

TEST_F(SingletonsTest, AFoundOneGoesWithItsSceneAndAMadeOneStays)
{
    const Ref<Clerk> placed = Object::Create("First").Add<Clerk>();
    Object::Create("Second").Add<Clerk>();
    EXPECT_EQ(Clerk::Instance(), placed);
    EXPECT_THAT(Log::TakeLines(), Contains(EndsWith("[Singleton] More than 1 Clerk in the game")));

    LoadEmptyScene(*m_Engine);
    EXPECT_FALSE(Clerk::Existing());
    const Ref<Clerk> made = Clerk::Instance();
    EXPECT_EQ(made->GetObject().Name(), "(singleton)Clerk");
    LoadEmptyScene(*m_Engine);
    EXPECT_TRUE(made && Clerk::Instance() == made);

    m_Engine->Quit();
    EXPECT_FALSE(Clerk::Instance());
    EXPECT_THAT(Log::TakeLines(), Contains(EndsWith("[Singleton] Cancel creating 'Clerk' , application is closing.")));
}

TEST_F(SingletonsTest, TheFirstServiceStaysEvenIfItWasAskedForBeforeItsCreationStep)
{
    Ref<Service> first;
    {
        // While this object lives the added component's creation step is held back, so Instance()
        // is asked before that step has run.
        const Object::Wiring wiring;
        first = Object::Create("First").Add<Service>();
        EXPECT_EQ(Service::Instance(), first);
    }
    const Ref<Service> second = Object::Create("Second").Add<Service>();
    LoadEmptyScene(*m_Engine);
    EXPECT_TRUE(first && Service::Instance() == first);
    EXPECT_FALSE(second);
}

} // namespace
} // namespace foil
