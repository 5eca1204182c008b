#pragma once

namespace foil
{

// Everything the engine can do, in one room: build/foilhouse-room opens it in a window. It begins with the widget
// dialog up. Once that is closed the mouse looks, WASD, Shift and Space move, a click throws the box and Tab brings it
// back.
void BuildRoom();

} // namespace foil
