/*
 * Starts the game through RunProgram, registering the scenes before scene 0 is loaded.
 */
#include "engine/platform/Program.h"
#include "engine/scene/Scene.h"
#include "scenes/Scenes.h"

int main(int argc, char** argv)
{
    return foil::RunProgram(argc, argv, "Foilhouse", [] {
        foil::RegisterScenes();
        foil::Scene::Load(0);
    });
}
