#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Object.h"

namespace foil
{

struct SceneDefinition
{
    std::string name;
    // Makes the scene's objects. No creation step runs until it returns.
    std::function<void()> build;
    // Slow work that needs no objects, such as reading assets. A background load does one of these a frame.
    std::vector<std::function<void()>> preload;
};

// The list of scenes and the one that is loaded. A load happens between frames: it destroys the old scene, builds the
// new one whole, runs every creation step, every enable step, every start step, and then tells OnLoaded().
namespace Scene
{

// A scene's position in the list is the order of these calls.
void Register(SceneDefinition scene);

// Both throw for a scene that is not in the list. A newer request replaces one that is under way.
void Load(std::string_view name);
void Load(int index);
void LoadInBackground(std::string_view name);

bool IsLoading();
// Rises from 0 to 0.9 during a background load, and is 1 when none is under way.
float LoadProgress();

const std::string& CurrentName();
int CurrentIndex(); // -1 before the first load

// Both carry the scene's name. OnUnloaded comes after the old objects are gone and before the new ones are built.
Signal<const std::string&>& OnLoaded();
Signal<const std::string&>& OnUnloaded();

// The objects without a parent: first those kept across scenes, then the scene's own.
std::vector<Object*> TopObjects();

// These walk the whole scene, so remember what they return. They see objects that are active in the scene, also
// before their creation steps.
template <class T>
RefList<T> FindAll()
{
    RefList<T> all;
    for (const Object* top : TopObjects())
        if (top->IsActive())
            for (const Ref<T>& found : top->GetAllInChildren<T>())
                all.push_back(found);
    return all;
}

template <class T>
Ref<T> Find()
{
    const RefList<T> all = FindAll<T>();
    return all.empty() ? Ref<T>() : all.front();
}

Ref<Object> FindObject(std::string_view name);

} // namespace Scene

} // namespace foil
