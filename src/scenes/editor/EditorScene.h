#pragma once

// The look editor, a scene of its own that the game never loads: `foilhouse-characters` opens it. A customer, a
// customer of the other kind and a worker stand on a turntable, one at a time; the window on the left shapes, dresses,
// colours and names the one shown, and Save writes its look into the characters file of the data folder, where the
// shop finds it by name.
namespace foil
{

inline constexpr const char* kEditorScene = "Characters";

void BuildEditorScene();

} // namespace foil
