#pragma once

namespace pb {

// Registers every scene and template builder of the game.
void RegisterContent();

}  // namespace pb
