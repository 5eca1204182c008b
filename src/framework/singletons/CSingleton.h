#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"

namespace foil
{

// The base of a manager or screen that exists once. T is the deriving class itself, and Base what it is besides:
//     class BellManager : public CSingleton<BellManager>
//     class BellScreen : public CSingleton<BellScreen, UIScreenBase>
template <class T, std::derived_from<Component> Base = Component>
class CSingleton : public Base
{
public:
    // The one that is active in the scene, which goes with its scene. If there is none, one is made and kept across
    // scenes. Empty once the class has heard that the application quits.
    static Ref<T> Instance()
    {
        if (IsQuitting())
        {
            Log::Warning("[Singleton] Cancel creating '{}' , application is closing.", TypeName(typeid(T)));
            return {};
        }
        if (!Existing())
        {
            Object& holder = Object::Create("(singleton)" + TypeName(typeid(T)));
            holder.KeepAcrossScenes();
            PerRun<Shared>().instance = holder.Add<T>();
        }
        return PerRun<Shared>().instance;
    }

    // The same, but it never makes one and still answers while quitting.
    static Ref<T> Existing()
    {
        Ref<T>& instance = PerRun<Shared>().instance;
        if (instance)
            return instance;

        const RefList<T> found = Scene::FindAll<T>();
        if (found.size() > 1)
            Log::Warning("[Singleton] More than 1 {} in the game", TypeName(typeid(T)));
        if (!found.empty())
            instance = found.front();
        return instance;
    }

    static bool IsQuitting() { return PerRun<Shared>().isQuitting; }

    // A class that overrides this without calling it goes on answering while the application quits.
    void OnQuit() override { PerRun<Shared>().isQuitting = true; }

protected:
    // For the creation step of a class that lasts the whole run although a scene builds it. The first one is kept
    // across scenes. A later one gets false: it is never enabled, and its object is destroyed.
    bool KeepFirstInstance()
    {
        Ref<T>& instance = PerRun<Shared>().instance;
        if (instance && instance != this)
        {
            this->SetEnabled(false);
            this->GetObject().Destroy();
            return false;
        }
        instance = static_cast<T*>(this);
        this->GetObject().KeepAcrossScenes();
        return true;
    }

private:
    struct Shared
    {
        Ref<T> instance;
        bool isQuitting = false;
    };
};

} // namespace foil
