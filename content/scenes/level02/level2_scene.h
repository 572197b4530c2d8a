#pragma once

namespace pb {

class Engine;

// Scene "Level2": Lubka's room at her grandmother's house.
void BuildLevel2Scene(Engine& engine);

}  // namespace pb
