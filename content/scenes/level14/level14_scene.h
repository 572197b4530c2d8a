#pragma once

namespace pb {

class Engine;

// Scene "Level14": Santa's stolen colours, three pictures to paint.
void BuildLevel14Scene(Engine& engine);

}  // namespace pb
