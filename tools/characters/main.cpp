#include "engine/platform/Program.h"
#include "engine/scene/Scene.h"
#include "scenes/editor/EditorScene.h"

// The look editor on its own: the game has no way into it.
int main(int argc, char** argv)
{
    return foil::RunProgram(argc, argv, "Foilhouse characters", [] {
        foil::Scene::Register({foil::kEditorScene, foil::BuildEditorScene});
        foil::Scene::Load(0);
    });
}
