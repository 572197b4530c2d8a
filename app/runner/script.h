#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/runner/typing.h"
#include "engine/core/math.h"
#include "engine/platform/headless_services.h"

namespace pb::runner {

// Where a script acts: an object path or world coordinates.
struct Target {
  std::string path;
  std::optional<Vector2> world;
  std::string text() const;
};

// What an `until` or `expect` waits for: an event name, optionally with a
// value that some field must have ("scene:Level2"), key=value filters and
// key~=text filters (the field contains the text).
struct EventPattern {
  struct Field {
    std::string key;
    std::string value;
    bool contains = false;
  };
  std::string event;
  std::string anyValue;
  std::vector<Field> fields;
  std::string text;
};

// A script is one command a line; '#' starts a comment. TARGET is an object
// path (the centre of its collider, else of its UI rect) or world "X,Y".
//   wait S                         tap TARGET               hold TARGET S
//   drag TARGET to TARGET [over S] swipe TARGET DX DY [over S]
//   type TEXT | type "TEXT" | type [upper] text:ID
//       into the focused field (fails when none has the focus), then done;
//       quotes keep spaces; text:ID types that text's word in the current language
//   until EVENT [timeout S]        expect EVENT             absent EVENT
//   until-visible OBJECT [size UNITS] [timeout S]
//   tap-each PARENT/PREFIX* [size UNITS] until EVENT [timeout S]
//   gate pass|fail
//   storm N over S [sparing OBJECT...]
//       N taps and drags from the seeded source over S seconds: on colliders,
//       anywhere, some ending off-screen; none on the arrows or the spared objects
//   leave [back] [timeout S]
//       through the arrows whatever the state: the waiting panel tapped, Next
//       (Prev with `back`), Yes when asked, again, until a scene loads
// EVENT is NAME[:VALUE] [KEY=VALUE|KEY~=TEXT...].
struct Command {
  enum class Kind {
    Wait, Tap, Hold, Drag, Swipe, Type, Until, UntilVisible, TapEach, Expect, Absent, Gate,
    Storm, Leave,
    // A first finger kept down, a second finger while it is, every touch cancelled.
    Press, Release, SecondFinger, FocusLost
  };
  Kind kind;
  int line = 0;
  std::string source;
  float seconds = 0;  // wait, hold, over, timeout
  int count = 0;      // storm: its touches
  std::vector<std::string> spared;  // storm: objects it keeps off besides the arrows
  bool back = false;                // leave: through the previous arrow
  Target target;
  Target to;              // drag, second-finger
  Vector2 delta;          // swipe, world units
  float minSize = 0;      // until-visible, tap-each: the collider's smaller side, world units
  TypedText typed;        // type
  bool passGate = false;  // gate: the taps it asks for, or one outside its area
  EventPattern pattern;  // until, expect, absent, tap-each's end
};

// The longest wait, hold, gesture or timeout a script may ask for.
inline constexpr float kMaxScriptSeconds = 24 * 60 * 60;

struct Script {
  std::vector<Command> commands;
  // From a "# store: present|absent|no-storage|not-android" line: what the
  // store finds when the script's scene starts.
  std::optional<ExpansionSetup> store;
};

// Parses a script; on a bad line returns nothing and fills `error` with a
// message naming the line.
std::optional<Script> ParseScript(const std::string& source, const std::string& name,
                                  std::string& error);

}  // namespace pb::runner
