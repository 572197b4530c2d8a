#pragma once

namespace pb {

class Engine;

// Scene "Level1": the meadow with the tutorial.
void BuildLevel1Scene(Engine& engine);

}  // namespace pb
