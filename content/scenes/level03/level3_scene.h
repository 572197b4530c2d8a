#pragma once

namespace pb {

class Engine;

// Scene "Level3": the grandmother reads in Lubka's room, then the story
// goes on in the night sky (levels 3 and 4).
void BuildLevel3Scene(Engine& engine);
// Registers the builder as scene "Level3".
void RegisterLevel3Scene();

}  // namespace pb
