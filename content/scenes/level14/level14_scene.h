#pragma once

namespace pb {

class Engine;

// Scene "Level14": Santa's stolen colours, three pictures to paint.
void BuildLevel14Scene(Engine& engine);
// Registers the builder as scene "Level14".
void RegisterLevel14Scene();

}  // namespace pb
