#pragma once

namespace pb {

class Engine;

// Scene "Level8": the stone bandits' square.
void BuildLevel8Scene(Engine& engine);

}  // namespace pb
