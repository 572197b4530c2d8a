#pragma once
#include <ostream>
#include <set>
#include <string>

#include "app/runner/event_log.h"

namespace pb::runner {

// What a person reads on the terminal while the game plays headless: the
// scene changes and every line as it starts, with who speaks and the words in
// the language being played. The missing pictures are summed up at the end.
//
//     3.2s  Level1  Ladybird: Hello! I am the ladybird.
//    41.0s  -> Level2
class Transcript {
 public:
  Transcript(std::ostream& out, int langIdx) : out_(out), langIdx_(langIdx) {}
  void Add(const RecordedEvent& e);
  // The one line of what was drawn as placeholders, if anything was.
  void Finish();

  // "LEVEL1_DIALOG_LADYBIRD_HALLO" -> "Ladybird".
  static std::string Speaker(const std::string& clip);

 private:
  std::ostream& out_;
  int langIdx_;
  std::string scene_;
  std::set<std::string> missingPictures_;
};

}  // namespace pb::runner
