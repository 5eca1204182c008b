#pragma once

// Everything that a screen's layout is written with.
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Containers.h"
#include "scenes/kit/Displays.h"
#include "scenes/kit/Inputs.h"
