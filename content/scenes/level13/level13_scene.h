#pragma once

namespace pb {

class Engine;

// Scene "Level13": Santa's arrival and the hunt for Dadizi's present.
void BuildLevel13Scene(Engine& engine);

}  // namespace pb
