#pragma once
// What the actors of the stone bandits' square report. The flying objects'
// touch components report to the flying field (Level8Stones), which relays
// to the scene manager; Dadizi's bag and necklace report to Dadizi, who
// relays to the manager. Every holder keeps its receiver in a weak handle.

namespace pb {

class Level8Item;
class Level8Rock;
class Level8Stone;
class Level8Dadizi;
class Level8DadiziBag;
class Level8DadiziNecklace;

// The flying field to the scene manager.
class ILevel8StonesSubscriber {
 public:
  virtual ~ILevel8StonesSubscriber() = default;
  virtual void Level8StonesItemWasPressed(Level8Item& item) = 0;
  virtual void Level8StonesItemDragEnded(Level8Item& item) = 0;
  virtual void Level8StonesRockWasPressed(Level8Rock& rock) = 0;
};

// A flying item (the toaster among them) to the flying field.
class ILevel8ItemSubscriber {
 public:
  virtual ~ILevel8ItemSubscriber() = default;
  virtual void Level8ItemDragStarted(Level8Item& sender) = 0;
  virtual void Level8ItemDragEnded(Level8Item& sender) = 0;
  virtual void Level8ItemWasPressed(Level8Item& sender) = 0;
};

// A flying rock to the flying field.
class ILevel8RockSubscriber {
 public:
  virtual ~ILevel8RockSubscriber() = default;
  virtual void Level8RockDragStarted(Level8Rock& sender) = 0;
  virtual void Level8RockDragEnded(Level8Rock& sender) = 0;
  virtual void Level8RockWasPressed(Level8Rock& sender) = 0;
};

// A flying stone to the flying field.
class ILevel8StoneSubscriber {
 public:
  virtual ~ILevel8StoneSubscriber() = default;
  virtual void Level8StoneDragStarted(Level8Stone& sender) = 0;
  virtual void Level8StoneDragEnded(Level8Stone& sender) = 0;
  virtual void Level8StoneWasPressed(Level8Stone& sender) = 0;
};

// Dadizi to the scene manager: taps on her, her bag and her necklace.
class ILevel8DadiziSubscriber {
 public:
  virtual ~ILevel8DadiziSubscriber() = default;
  virtual void Level8DadiziBagWasPressed(Level8Dadizi& sender) = 0;
  virtual void Level8DadiziWasPressed(Level8Dadizi& sender) = 0;
  virtual void Level8DadiziNecklaceWasPressed(Level8Dadizi& sender) = 0;
};

// The toaster's own tap, when the components asked before it refuse.
class ILevel8ToasterSubscriber {
 public:
  virtual ~ILevel8ToasterSubscriber() = default;
  virtual void Level8ToasterWasPressed() = 0;
};

// Dadizi's bag to Dadizi.
class ILevel8DadiziBagSubscriber {
 public:
  virtual ~ILevel8DadiziBagSubscriber() = default;
  virtual void Level8DadiziBagWasPressed(Level8DadiziBag& sender) = 0;
};

// Dadizi's necklace to Dadizi.
class ILevel8DadiziNecklaceSubscriber {
 public:
  virtual ~ILevel8DadiziNecklaceSubscriber() = default;
  virtual void Level8DadiziNecklaceWasPressed(Level8DadiziNecklace& sender) = 0;
};

}  // namespace pb
