/*
 * Turns the command line into Options, checking values on the way. ParseOptions walks the words
 * once and stops at the first bad one, leaving the reason in error; ParseSize checks the value of
 * --window. A repeated option overwrites the earlier one, and --help does not end the walk, so a
 * bad option after it still fails.
 */
#include "app/picturebook/options.h"

#include <charconv>
#include <string_view>

namespace pb::app {

const char* const kUsage =
    "usage: picturebook [--scene NAME] [--lang en|bg] [--content DIR] [--prefs FILE] "
    "[--window WxH] [--fullscreen] [--help] [--version]\n";

namespace {

bool ParseSize(std::string_view text, int& w, int& h) {
  size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  auto number = [](std::string_view s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole part has to be a number: "1024x768" splits into 1024 and 768, but "800x600x2"
    // leaves "600x2", where reading stops at the x, and is refused. An empty part gives an error
    // code.
    return ec == std::errc() && end == s.data() + s.size() && out >= 64 && out <= 16384;
  };
  return number(text.substr(0, x), w) && number(text.substr(x + 1), h);
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      // Moves the loop's own index, so the value is not read as an option next; a word starting
      // with dashes is taken as a value too.
      out = argv[++i];
      return true;
    };
    std::string_view v;
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--fullscreen") {
      o.fullscreen = true;
    } else if (arg == "--scene") {
      if (!value(v)) return std::nullopt;
      o.scene = std::string(v);
    } else if (arg == "--lang") {
      if (!value(v)) return std::nullopt;
      if (v == "en") {
        o.langIdx = 0;
      } else if (v == "bg") {
        o.langIdx = 1;
      } else {
        error = "--lang takes en or bg, not " + std::string(v);
        return std::nullopt;
      }
    } else if (arg == "--content") {
      if (!value(v)) return std::nullopt;
      o.contentDir = std::string(v);
    } else if (arg == "--prefs") {
      if (!value(v)) return std::nullopt;
      o.prefsFile = std::string(v);
    } else if (arg == "--window") {
      if (!value(v)) return std::nullopt;
      if (!ParseSize(v, o.width, o.height)) {
        error = "--window takes WIDTHxHEIGHT (64 to 16384 each), not " + std::string(v);
        return std::nullopt;
      }
    } else {
      error = "unknown option " + std::string(arg);
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace pb::app
