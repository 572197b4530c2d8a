#pragma once
#include <string_view>

namespace pb::app {

// A scene to look at before the game's scenes exist: placeholder boxes for
// pictures that are not there, a skeleton stand-in, Cyrillic and Latin text, a
// spotlight overlay with two holes, dots, a trail, and a UI button over a
// fading panel. The window test checks its colours.
inline constexpr std::string_view kFixtureScene = "WindowFixture";

// Registers the fixture scene (once; later calls change nothing).
void RegisterFixtureScene();

}  // namespace pb::app
