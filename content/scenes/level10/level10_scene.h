#pragma once

namespace pb {

class Engine;

// Scene "Level10": the lenses of Dadizi's glasses, in the sky and the bag.
void BuildLevel10Scene(Engine& engine);
// Registers the builder as scene "Level10".
void RegisterLevel10Scene();

}  // namespace pb
