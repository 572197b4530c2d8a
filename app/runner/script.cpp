/*
 * Parses the text of a script into a list of commands, line by line, and stops at the first line
 * it cannot read, with its name, number and text in the error. Each verb fills a Command with
 * defaults first, then optional trailing parts are cut off the word list, so what remains can be
 * checked by its exact length. Nothing is looked up in a scene here: targets and event patterns
 * are only taken apart, and are resolved when the command runs.
 */
#include "app/runner/script.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/core/utf8.h"

namespace pb::runner {
namespace {

constexpr float kDefaultDragSeconds = 0.5f;
// Also the default for second-finger; 9 frames by FramesFor.
constexpr float kDefaultSwipeSeconds = 0.15f;
constexpr float kDefaultTimeout = 30.0f;
constexpr float kDefaultTappableSize = 60.0f;
// Starts with the comment sign, so it has to be tested before comments are stripped.
constexpr const char* kStoreHeader = "# store:";

// Nothing a script plays needs longer; more is a typo that would run for ever.
bool WithinScriptBounds(const Command& c, std::string& why) {
  if (c.seconds <= kMaxScriptSeconds) return true;
  std::ostringstream s;
  s << c.seconds << " s is more than a day (" << kMaxScriptSeconds << " s)";
  why = s.str();
  return false;
}

std::vector<std::string> Split(const std::string& line) {
  // Any run of blanks separates words, and a blank line gives an empty list.
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool ParseFloat(const std::string& s, float& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  // The whole word must be a number: 1.5s leaves p short of the end and fails. from_chars also
  // reads inf and nan, which the last test turns away.
  return ec == std::errc() && p == end && std::isfinite(out);
}

bool ParseTarget(const std::string& s, Target& out) {
  // A comma decides the kind: 120,-40 is a world point, Menu/Play a path. A name holding a comma
  // is therefore read as coordinates and fails.
  size_t comma = s.find(',');
  if (comma != std::string::npos) {
    float x, y;
    if (!ParseFloat(s.substr(0, comma), x) || !ParseFloat(s.substr(comma + 1), y)) return false;
    out.world = Vector2{x, y};
    return true;
  }
  if (s.empty()) return false;
  out.path = s;
  return true;
}

bool ParsePattern(const std::vector<std::string>& words, size_t from, size_t to,
                  EventPattern& out) {
  if (from >= to) return false;
  const std::string& head = words[from];
  // For scene:Forest the event is scene and anyValue is Forest; without a colon, substr up to npos
  // takes the whole word.
  size_t colon = head.find(':');
  out.event = head.substr(0, colon);
  if (colon != std::string::npos) out.anyValue = head.substr(colon + 1);
  if (out.event.empty()) return false;
  out.text = head;
  for (size_t i = from + 1; i < to; ++i) {
    size_t eq = words[i].find('=');
    if (eq == std::string::npos || eq == 0) return false;
    // level=3 asks for the value 3, and level~=3 sets `contains`, the ~ being cut from the key.
    // The split is at the first =, so a value may hold more of them. A missing key, as in =3 or
    // ~=3, is refused.
    bool contains = words[i][eq - 1] == '~';
    size_t keyEnd = contains ? eq - 1 : eq;
    if (keyEnd == 0) return false;
    out.fields.push_back({words[i].substr(0, keyEnd), words[i].substr(eq + 1), contains});
    out.text += " " + words[i];
  }
  return true;
}

// Reads an optional trailing "<keyword> S"; returns false when malformed.
bool TrailingSeconds(std::vector<std::string>& words, const char* keyword, float& seconds) {
  // "until scene timeout 5" becomes "until scene" with seconds 5. Without the keyword both are
  // left alone, so the caller's default stands.
  if (words.size() >= 2 && words[words.size() - 2] == keyword) {
    if (!ParseFloat(words.back(), seconds) || seconds < 0) return false;
    words.resize(words.size() - 2);
  }
  return true;
}

constexpr float kDefaultLeaveTimeout = 30.0f;
constexpr int kMostStormTouches = 100000;

// storm N over S [sparing OBJECT...]
bool ParseStorm(const std::vector<std::string>& words, Command& c) {
  // "storm 20 over 5 sparing A B" gives count 20, 5 seconds and the spared list A, B; "sparing"
  // with no name after it is refused.
  if (words.size() < 4 || words[2] != "over") return false;
  if (words.size() > 4) {
    if (words[4] != "sparing" || words.size() == 5) return false;
    c.spared.assign(words.begin() + 5, words.end());
  }
  const std::string& n = words[1];
  auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), c.count);
  return ec == std::errc() && p == n.data() + n.size() && c.count > 0 &&
         c.count <= kMostStormTouches && ParseFloat(words[3], c.seconds) && c.seconds > 0;
}

// leave [back] [timeout S]
bool ParseLeave(std::vector<std::string> words, Command& c) {
  c.seconds = kDefaultLeaveTimeout;
  // TrailingSeconds lets 0 through, so it is refused here.
  if (!TrailingSeconds(words, "timeout", c.seconds) || c.seconds <= 0) return false;
  c.back = words.size() == 2 && words[1] == "back";
  // "leave forward" has two words but does not set `back`, so one word is expected and the line is
  // refused.
  return words.size() == (c.back ? 2u : 1u);
}

// press TARGET | release | second-finger TARGET [to TARGET] [over S] | focus-lost.
// Nothing when `words` is none of these; else "" or the usage on a bad line.
std::optional<std::string> ParseFingerCommand(std::vector<std::string> words, Command& c) {
  const std::string verb = words[0];
  if (verb == "press") {
    c.kind = Command::Kind::Press;
    if (words.size() != 2 || !ParseTarget(words[1], c.target)) return "expected: press TARGET";
  } else if (verb == "release" || verb == "focus-lost") {
    c.kind = verb == "release" ? Command::Kind::Release : Command::Kind::FocusLost;
    if (words.size() != 1) return "expected: " + verb;
  } else if (verb == "second-finger") {
    c.kind = Command::Kind::SecondFinger;
    c.seconds = kDefaultSwipeSeconds;
    const char* usage = "expected: second-finger TARGET [to TARGET] [over SECONDS]";
    if (!TrailingSeconds(words, "over", c.seconds) || words.size() < 2 ||
        !ParseTarget(words[1], c.target))
      return usage;
    // Set before the optional "to" is read, so a bare second-finger goes down and up on one spot.
    c.to = c.target;
    if (words.size() == 4 && words[2] == "to") {
      if (!ParseTarget(words[3], c.to)) return usage;
    } else if (words.size() != 2) {
      return usage;
    }
  } else {
    return std::nullopt;
  }
  // An empty string tells the caller that the verb was known and the line is good.
  return std::string();
}

}  // namespace

std::string Target::text() const {
  if (!world) return path;
  std::ostringstream s;
  s << world->x << "," << world->y;
  return s.str();
}

std::optional<Script> ParseScript(const std::string& source, const std::string& name,
                                  std::string& error) {
  // Stays unreturned on any error, so a caller never gets half a script.
  Script script;
  // A byte order mark would otherwise stick to the first word and make the first command unknown.
  std::istringstream in(std::string(utf8::SkipByteOrderMark(source)));
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    // getline cuts at the newline only, so files with CRLF endings leave this behind.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (raw.rfind(kStoreHeader, 0) == 0) {
      auto words = Split(raw.substr(std::string_view(kStoreHeader).size()));
      // Exactly one word must follow. The header may stand on any line, and the last one wins.
      script.store = words.size() == 1 ? ParseExpansionSetup(words[0]) : std::nullopt;
      if (!script.store) {
        error = name + ":" + std::to_string(lineNo) +
                ": expected: # store: present|absent|no-storage|not-android: " + raw;
        return std::nullopt;
      }
      continue;
    }
    // A # cuts the line wherever it stands, even inside a word. Without one, substr takes the
    // whole line.
    std::string line = raw.substr(0, raw.find('#'));
    auto words = Split(line);
    if (words.empty()) continue;
    auto fail = [&](const std::string& why) {
      error = name + ":" + std::to_string(lineNo) + ": " + why + ": " + raw;
      return std::nullopt;
    };
    Command c;
    c.line = lineNo;
    // Keeps the whole line, comment included, for messages when the command fails during play.
    c.source = raw;
    const std::string verb = words[0];
    if (verb == "wait") {
      c.kind = Command::Kind::Wait;
      if (words.size() != 2 || !ParseFloat(words[1], c.seconds) || c.seconds < 0)
        return fail("expected: wait SECONDS");
    } else if (verb == "tap") {
      c.kind = Command::Kind::Tap;
      if (words.size() != 2 || !ParseTarget(words[1], c.target))
        return fail("expected: tap TARGET");
    } else if (verb == "hold") {
      c.kind = Command::Kind::Hold;
      if (words.size() != 3 || !ParseTarget(words[1], c.target) ||
          !ParseFloat(words[2], c.seconds) || c.seconds < 0)
        return fail("expected: hold TARGET SECONDS");
    } else if (verb == "drag") {
      c.kind = Command::Kind::Drag;
      c.seconds = kDefaultDragSeconds;
      if (!TrailingSeconds(words, "over", c.seconds) || words.size() != 4 || words[2] != "to" ||
          !ParseTarget(words[1], c.target) || !ParseTarget(words[3], c.to))
        return fail("expected: drag TARGET to TARGET [over SECONDS]");
    } else if (verb == "swipe") {
      c.kind = Command::Kind::Swipe;
      c.seconds = kDefaultSwipeSeconds;
      if (!TrailingSeconds(words, "over", c.seconds) || words.size() != 4 ||
          !ParseTarget(words[1], c.target) || !ParseFloat(words[2], c.delta.x) ||
          !ParseFloat(words[3], c.delta.y))
        return fail("expected: swipe TARGET DX DY [over SECONDS]");
    } else if (verb == "type") {
      c.kind = Command::Kind::Type;
      std::string why;
      // Reads the raw line after the verb, not the split words, so the spacing and any # in the
      // text reach ParseTypedText.
      auto typed = ParseTypedText(raw.substr(raw.find("type") + 4), why);
      if (!typed) return fail(why);
      c.typed = std::move(*typed);
    } else if (verb == "until-visible") {
      c.kind = Command::Kind::UntilVisible;
      c.seconds = kDefaultTimeout;
      c.minSize = kDefaultTappableSize;
      // Trailing parts are cut from the end, so size must stand before timeout. A world point is
      // refused, as only an object can become visible.
      if (!TrailingSeconds(words, "timeout", c.seconds) ||
          !TrailingSeconds(words, "size", c.minSize) || words.size() != 2 ||
          !ParseTarget(words[1], c.target) || c.target.world)
        return fail("expected: until-visible OBJECT [size UNITS] [timeout SECONDS]");
    } else if (verb == "tap-each") {
      // tap-each PARENT/PREFIX* [size UNITS] until EVENT... [timeout SECONDS]
      c.kind = Command::Kind::TapEach;
      c.seconds = kDefaultTimeout;
      c.minSize = kDefaultTappableSize;
      // Cut off before `until` is searched for: resizing the list could spoil the iterator, and
      // the pattern would take the timeout for a field.
      const bool timed = TrailingSeconds(words, "timeout", c.seconds);
      auto until = std::find(words.begin(), words.end(), "until");
      std::vector<std::string> head(words.begin(), until);
      // The path needs a parent, a slash and a closing *, as in Shelf/Book*.
      if (!timed || until == words.end() || !TrailingSeconds(head, "size", c.minSize) || head.size() != 2 ||
          head[1].size() < 2 || head[1].back() != '*' || head[1].find('/') == std::string::npos)
        return fail("expected: tap-each PARENT/PREFIX* [size UNITS] until EVENT [timeout SECONDS]");
      c.target.path = head[1];
      // Index of the first word after "until"; if none follows, ParsePattern refuses the empty
      // range.
      const size_t from = size_t(until - words.begin()) + 1;
      if (!ParsePattern(words, from, words.size(), c.pattern))
        return fail("expected: tap-each ... until EVENT[:VALUE] [KEY=VALUE|KEY~=TEXT...]");
    } else if (verb == "until" || verb == "expect") {
      c.kind = verb == "until" ? Command::Kind::Until : Command::Kind::Expect;
      c.seconds = kDefaultTimeout;
      // Only until waits, so only it takes a timeout; after expect the word has no = and fails as
      // a field.
      if (c.kind == Command::Kind::Until && !TrailingSeconds(words, "timeout", c.seconds))
        return fail("expected: until EVENT [timeout SECONDS]");
      if (!ParsePattern(words, 1, words.size(), c.pattern))
        return fail("expected: " + verb + " EVENT[:VALUE] [KEY=VALUE|KEY~=TEXT...]");
    } else if (verb == "absent") {
      c.kind = Command::Kind::Absent;
      if (!ParsePattern(words, 1, words.size(), c.pattern))
        return fail("expected: absent EVENT[:VALUE] [KEY=VALUE|KEY~=TEXT...]");
    } else if (verb == "gate") {
      c.kind = Command::Kind::Gate;
      if (words.size() != 2 || (words[1] != "pass" && words[1] != "fail"))
        return fail("expected: gate pass|fail");
      c.passGate = words[1] == "pass";
    } else if (verb == "storm") {
      c.kind = Command::Kind::Storm;
      if (!ParseStorm(words, c)) return fail("expected: storm TOUCHES over SECONDS [sparing OBJECT...]");
    } else if (verb == "leave") {
      c.kind = Command::Kind::Leave;
      if (!ParseLeave(words, c)) return fail("expected: leave [back] [timeout SECONDS]");
    } else if (auto usage = ParseFingerCommand(words, c)) {
      // The verb was one of the finger commands; text here means its line was malformed.
      if (!usage->empty()) return fail(*usage);
    } else {
      return fail("unknown command '" + verb + "'");
    }
    // Checked once for all verbs, after each has set its seconds.
    if (std::string why; !WithinScriptBounds(c, why)) return fail(why);
    script.commands.push_back(std::move(c));
  }
  return script;
}

}  // namespace pb::runner
