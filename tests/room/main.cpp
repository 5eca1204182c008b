/*
 * Opens the room in a window; RunProgram's result becomes the exit code.
 */
#include "engine/platform/Program.h"
#include "room/Room.h"

int main(int argc, char** argv)
{
    return foil::RunProgram(argc, argv, "Foilhouse test room", foil::BuildRoom);
}
