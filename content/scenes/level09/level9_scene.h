#pragma once

namespace pb {

class Engine;

// Scene "Level9": Dadizi enchants her broom.
void BuildLevel9Scene(Engine& engine);

}  // namespace pb
