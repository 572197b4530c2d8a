#pragma once

namespace pb {

class Engine;

// Scene "Level11": the stone battle on the square.
void BuildLevel11Scene(Engine& engine);
// Registers the builder as scene "Level11" and its templates.
void RegisterLevel11Scene();
// "Level11/Prefabs/boom_clear" and "Level11/Prefabs/boom_stone".
void RegisterLevel11Templates();

}  // namespace pb
