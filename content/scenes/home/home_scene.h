#pragma once

namespace pb {

class Engine;

// Scene "Home": the menu under the night sky.
void BuildHomeScene(Engine& engine);

}  // namespace pb
