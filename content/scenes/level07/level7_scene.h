#pragma once

namespace pb {

class Engine;

// Scene "Level7": the UFO's symbols, the pictures' missing words, the
// translation machine, the chest and the microscope for the witch's bag.
void BuildLevel7Scene(Engine& e);
// Registers the builder as scene "Level7".
void RegisterLevel7Scene();

}  // namespace pb
