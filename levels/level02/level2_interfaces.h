#pragma once
// What the actors of Lubka's room report to the scene manager. The actors
// hold the manager through weak handles of these interfaces, which the scene
// builder sets, so they never reach a manager that is gone.

namespace pb {

// Standing Lubka (phase 1): a tap on her.
class ILevel2LiubkaSochiSubscriber {
 public:
  virtual ~ILevel2LiubkaSochiSubscriber() = default;
  virtual void LubkaWasPressed() = 0;
};

// Lubka on her bed: the first tickle (drag move) on her.
class ILevel2LiubkaOnBedSubscriber {
 public:
  virtual ~ILevel2LiubkaOnBedSubscriber() = default;
  virtual void LubkaWasTickled() = 0;
};

// The grandmother: a tap on her.
class ILevel2GrandmotherSubscriber {
 public:
  virtual ~ILevel2GrandmotherSubscriber() = default;
  virtual void GrandmaWasPressed() = 0;
};

// An item carrying the wand reaction: the carry began (Lubka raises the wand)
// or ended, however it ended (she lowers it).
class ILevel2LiubkaMagicSubscriber {
 public:
  virtual ~ILevel2LiubkaMagicSubscriber() = default;
  virtual void LiubkaMakeMagic() = 0;
  virtual void LiubkaIdleStick() = 0;
};

// Lubka's drop target: the magic wand was given to her; the manager sets its
// `hasFoundTheWand`.
class ILevel2LiubkaTargetSubscriber {
 public:
  virtual ~ILevel2LiubkaTargetSubscriber() = default;
  virtual void WandWasFound() = 0;
};

}  // namespace pb
