/*
 * Keeps the list of scenes and at most one load request in a state that belongs to the run. The
 * load functions check the scene and store a request; AdvanceSceneLoad later carries out its
 * preload steps and then swaps the scenes. The swap destroys the old objects, builds the new ones
 * inside a Wiring scope, runs the pending starts and signals the listeners. The searches walk the
 * trees under World's two roots.
 */
#include "engine/scene/Scene.h"

#include "engine/core/PerRun.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

#include <optional>

namespace foil
{

namespace
{

constexpr float kProgressWhenReady = 0.9f;

struct Request
{
    int index;
    bool isInBackground;
    int stepsDone = 0;
};

struct Scenes : Tracked
{
    std::string Describe() const override { return "Loading the scene"; }

    std::vector<SceneDefinition> list;
    std::optional<Request> request;
    int currentIndex = -1;
    std::string currentName;
    Signal<const std::string&> onLoaded;
    Signal<const std::string&> onUnloaded;
};

int IndexOf(std::string_view name)
{
    const auto& list = PerRun<Scenes>().list;
    // If two scenes share a name, the one registered first is found.
    const auto found = std::ranges::find(list, name, &SceneDefinition::name);
    if (found == list.end())
        throw std::out_of_range(fmt::format("there is no scene named {}", name));
    return static_cast<int>(found - list.begin());
}

void SwapTo(int index)
{
    Scenes& scenes = PerRun<Scenes>();
    World::Get().DestroyScene();
    if (scenes.currentIndex >= 0)
        scenes.onUnloaded(scenes.currentName);

    scenes.currentIndex = index;
    scenes.currentName = scenes.list[index].name;
    {
        // Holds back creation steps until the build is complete. The inner braces close this scope
        // before RunPendingStarts, which needs the components to be wired.
        const Object::Wiring wiring;
        Log::Contain(scenes, scenes.list[index].build);
    }
    World::Get().RunPendingStarts();
    scenes.onLoaded(scenes.currentName);
}

} // namespace

void AdvanceSceneLoad()
{
    Scenes& scenes = PerRun<Scenes>();
    if (!scenes.request)
        return;

    // A background load shows each value of its progress for a frame, the last one included.
    Request& request = *scenes.request;
    const auto& preload = scenes.list[request.index].preload;
    // The extra round after the last step shows the final progress. With two steps, three
    // background calls give 0.3, 0.6 and 0.9, and the fourth swaps. A load that is not in the
    // background does all of this in one call.
    while (request.stepsDone <= Count(preload))
    {
        if (request.stepsDone < Count(preload))
            Log::Contain(scenes, preload[request.stepsDone]);
        ++request.stepsDone;
        if (request.isInBackground)
            return;
    }
    // The request is cleared before the swap begins, so a Load made by the build or by a listener
    // stays as a new request.
    SwapTo(std::exchange(scenes.request, std::nullopt)->index);
}

void Scene::Register(SceneDefinition scene)
{
    PerRun<Scenes>().list.push_back(std::move(scene));
}

void Scene::Load(std::string_view name)
{
    Load(IndexOf(name));
}

void Scene::Load(int index)
{
    if (!IsIndexOf(PerRun<Scenes>().list, index))
        throw std::out_of_range(fmt::format("there is no scene at position {}", index));
    // Overwrites any earlier request, and stepsDone starts again from 0.
    PerRun<Scenes>().request = Request{index, false};
}

void Scene::LoadInBackground(std::string_view name)
{
    PerRun<Scenes>().request = Request{IndexOf(name), true};
}

bool Scene::IsLoading()
{
    return PerRun<Scenes>().request.has_value();
}

float Scene::LoadProgress()
{
    const Scenes& scenes = PerRun<Scenes>();
    if (!scenes.request)
        return 1;
    // One more than the preload steps, to match the extra round in AdvanceSceneLoad; a scene
    // without preload steps also avoids a division by zero.
    const int stepCount = Count(scenes.list[scenes.request->index].preload) + 1;
    return kProgressWhenReady * (static_cast<float>(scenes.request->stepsDone) / static_cast<float>(stepCount));
}

const std::string& Scene::CurrentName()
{
    return PerRun<Scenes>().currentName;
}

int Scene::CurrentIndex()
{
    return PerRun<Scenes>().currentIndex;
}

Signal<const std::string&>& Scene::OnLoaded()
{
    return PerRun<Scenes>().onLoaded;
}

Signal<const std::string&>& Scene::OnUnloaded()
{
    return PerRun<Scenes>().onUnloaded;
}

std::vector<Object*> Scene::TopObjects()
{
    // A copy, so appending the scene's own objects leaves the root's list of children alone.
    std::vector<Object*> top = World::Get().KeptRoot().Children();
    const auto& own = World::Get().SceneRoot().Children();
    top.insert(top.end(), own.begin(), own.end());
    return top;
}

Ref<Object> Scene::FindObject(std::string_view name)
{
    // A lambda has no name for itself inside its body, so it is passed in as self to recurse.
    const auto search = [name](const auto& self, const std::vector<Object*>& objects) -> Ref<Object> {
        for (Object* object : objects)
        {
            // Skips the whole subtree, since nothing under a switched-off object is active in the
            // scene.
            if (!object->IsActive())
                continue;
            if (object->Name() == name)
                return object;
            if (const Ref<Object> found = self(self, object->Children()))
                return found;
        }
        return {};
    };
    return search(search, TopObjects());
}

} // namespace foil
