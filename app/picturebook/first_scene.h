#pragma once
#include <string>

namespace pb::app {

// The scene to open without --scene: the first one the play-through list names
// (a scene a line, first word, maybe followed by its script; '#' comments), else "Download", when
// registered; else the fixture scene.
std::string ChooseFirstScene(const std::string& playThroughList);

}  // namespace pb::app
