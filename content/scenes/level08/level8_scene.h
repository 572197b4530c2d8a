#pragma once

namespace pb {

class Engine;

// Scene "Level8": the stone bandits' square.
void BuildLevel8Scene(Engine& engine);
// Registers the builder as scene "Level8".
void RegisterLevel8Scene();

}  // namespace pb
