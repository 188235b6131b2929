// The game's entry point, for whichever program has set up the engine and the platform.
#pragma once

namespace pipfort {

// Lists the scenes and asks for the start scene, which the next frame brings up.
void StartApplication();

}  // namespace pipfort
