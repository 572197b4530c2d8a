#pragma once

namespace pb {

class Engine;

// Scene "Level6": the sign, the mailman's letter on the cosmic highway and
// the witch's bag.
void BuildLevel6Scene(Engine& e);
// Registers the builder as scene "Level6".
void RegisterLevel6Scene();

}  // namespace pb
