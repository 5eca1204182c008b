#pragma once

#include "engine/core/PerRun.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"

namespace foil
{

// The base of a service that exists once and lasts the whole run, however it came to be. T is the deriving class.
template <class T>
class GenericSingletonClass : public Component
{
public:
    // Found in the scene or made on first use.
    static Ref<T> Instance()
    {
        Ref<T>& instance = PerRun<Shared>().instance;
        if (!instance)
            instance = Scene::Find<T>();
        if (!instance)
            instance = Object::Create(TypeName(typeid(T))).Add<T>();
        return instance;
    }

    // A second one destroys its object. An override calls this first.
    void OnCreate() override
    {
        GetObject().KeepAcrossScenes();
        Ref<T>& instance = PerRun<Shared>().instance;
        if (instance && instance != this)
            GetObject().Destroy();
        else
            instance = static_cast<T*>(this);
    }

private:
    struct Shared
    {
        Ref<T> instance;
    };
};

} // namespace foil
