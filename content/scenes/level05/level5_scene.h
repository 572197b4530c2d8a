#pragma once

namespace pb {

class Engine;

// Scene "Level5": Dadizi's clock under the night sky.
void BuildLevel5Scene(Engine& e);
// Registers the builder as scene "Level5".
void RegisterLevel5Scene();

}  // namespace pb
