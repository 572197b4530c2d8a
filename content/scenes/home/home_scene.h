#pragma once

namespace pb {

class Engine;

// Scene "Home": the menu under the night sky.
void BuildHomeScene(Engine& engine);
// Registers the builder as scene "Home".
void RegisterHomeScene();

}  // namespace pb
