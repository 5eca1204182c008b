#pragma once

#include "bench/Measurement.h"

#include <string_view>

namespace foil
{
class Driver;
}

namespace foil::bench
{

// Starts the game at a start point of the driver as for a player who has switched adverts off and rated the game:
// nothing stops the day report or the title.
void StartWithoutAdverts(Driver& driver, std::string_view startPoint);
// Lets customers in until the shop holds as many as it allows, then lets them walk to their shelves.
void FillWithCustomers(Driver& driver);

// The late shop that the driver starts, with as many customers as it lets in at once, walking, shopping and paying.
// Frames without drawing; with `stockFactor` above 1, each stocked shelf stands that many times over, alike.
std::vector<Figure> MeasureLateFrames(int stockFactor);

// The first stage of a save (the placed shop written into the game), the binary file, the JSON copy and the backup;
// then reading the slot back. Medians of several.
std::vector<Figure> MeasureLateSave();

// From pressing Continue on the title to the late shop standing, in wall time: the loading screen's waits are game
// time, which the driver does not wait for, so what remains is the work. Also the longest frame of it.
std::vector<Figure> MeasureLevelBuild();

// The same on a fresh machine: each start is a fresh process with an empty shader cache, on a data folder that holds
// the late shop's save and nothing else, whose window has drawn the title. The build's time beyond the scripted waits
// (median and worst of a few starts), its longest frame and the programs it linked; then, in the first, what the
// driver still links once the loading screen has gone, as the crowd comes in and every view is drawn. Last, starts
// with the shader cache the first ones filled.
std::vector<Figure> MeasureFirstStart();

// Resident memory in the late shop: at the start, after `days` whole trading days (on a fast clock, each closed with
// its day report), and after `trips` trips to the title and back. It runs in a process of its own.
std::vector<Figure> MeasureLateMemory(int days, int trips);

} // namespace foil::bench
