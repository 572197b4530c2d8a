/*
 * Turns the command line into an Options value in one left-to-right pass. Flags that stand alone
 * are matched first; whatever is left takes the argument after it as its value, so the order of
 * the tests matters. The first bad argument ends the pass with a message in `error`, and a
 * repeated option overwrites the earlier value.
 */
#include "app/runner/options.h"

#include <charconv>
#include <string_view>

namespace pb::runner {

const char* const kUsage =
    "usage: picturebook-headless [--scene NAME] [--lang en|bg] [--subs on|off] [--sound on|off]\n"
    "                            [--seed N] [--script FILE] [--events FILE] [--play-through]\n"
    "                            [--scenarios DIR] [--content DIR] [--list-scenes] [--help]\n"
    "                            [--version]\n";

std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error) {
  Options o;
  // Leaves `out` alone when the word is neither, so the caller can report it; the comma expression
  // sets the flag and returns true.
  auto onOff = [&](std::string_view v, bool& out) {
    if (v == "on") return out = true, true;
    if (v == "off") return out = false, true;
    return false;
  };
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Advances the loop's own index, so the value is not read again as an option; nothing when the
    // option was the last argument.
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string_view(argv[++i]);
    };
    auto bad = [&](std::string why) {
      error = std::move(why);
      return std::nullopt;
    };
    if (arg == "--play-through") {
      o.playThrough = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      o.help = true;
      continue;
    }
    if (arg == "--version") {
      o.version = true;
      continue;
    }
    if (arg == "--list-scenes") {
      o.listScenes = true;
      continue;
    }
    auto v = value();
    if (!v) return bad("option " + std::string(arg) + " needs a value");
    if (arg == "--scene") {
      o.scene = *v;
    } else if (arg == "--lang") {
      if (*v == "en")
        o.langIdx = 0;
      else if (*v == "bg")
        o.langIdx = 1;
      else
        return bad("--lang takes en or bg");
    } else if (arg == "--subs") {
      if (!onOff(*v, o.subtitles)) return bad("--subs takes on or off");
    } else if (arg == "--sound") {
      if (!onOff(*v, o.sound)) return bad("--sound takes on or off");
    } else if (arg == "--seed") {
      // from_chars stops at the first character that does not fit: for 12x it reads 12 and leaves
      // p on the x, so both the error code and the end are checked.
      auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), o.seed);
      if (ec != std::errc() || p != v->data() + v->size()) return bad("--seed takes a number");
    } else if (arg == "--script") {
      o.scriptFile = *v;
    } else if (arg == "--events") {
      o.eventsFile = *v;
    } else if (arg == "--scenarios") {
      o.scenarioDir = *v;
    } else if (arg == "--content") {
      o.contentDir = *v;
    } else {
      return bad("unknown option " + std::string(arg));
    }
  }
  return o;
}

}  // namespace pb::runner
