#pragma once

namespace pb {

class Engine;
class GameObject;
class Level13Gift;

struct Level13Presents {
  GameObject* holder = nullptr;
  Level13Gift* dadizisGift = nullptr;
};

// Santa's presents under their holder, with the places no present may be
// dropped on and two arrangements of five batches.
Level13Presents AddLevel13Presents(Engine& e);

}  // namespace pb
