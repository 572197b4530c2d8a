#pragma once

namespace pb {

class Engine;

// Scene "Level11": the stone battle on the square.
void BuildLevel11Scene(Engine& engine);
// "Level11/Prefabs/boom_clear" and "Level11/Prefabs/boom_stone".
void RegisterLevel11Templates();

}  // namespace pb
