#pragma once

namespace pb {

class Engine;

// Scene "Level9": Dadizi enchants her broom.
void BuildLevel9Scene(Engine& engine);
// Registers the builder as scene "Level9".
void RegisterLevel9Scene();

}  // namespace pb
