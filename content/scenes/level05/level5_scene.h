#pragma once

namespace pb {

class Engine;

// Scene "Level5": Dadizi's clock under the night sky.
void BuildLevel5Scene(Engine& e);

}  // namespace pb
