#pragma once

namespace pb {

class Engine;

// Scene "Level13": Santa's arrival and the hunt for Dadizi's present.
void BuildLevel13Scene(Engine& engine);
// Registers the builder as scene "Level13".
void RegisterLevel13Scene();

}  // namespace pb
