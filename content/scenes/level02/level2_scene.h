#pragma once

namespace pb {

class Engine;

// Scene "Level2": Lubka's room at her grandmother's house.
void BuildLevel2Scene(Engine& engine);
// Registers the builder as scene "Level2".
void RegisterLevel2Scene();

}  // namespace pb
