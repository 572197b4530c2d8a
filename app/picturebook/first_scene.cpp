/*
 * Picks the start scene from the list file, then by a fixed name, then the fixture, which it
 * registers itself so that the returned name can be found.
 */
#include "app/picturebook/first_scene.h"

#include <fstream>
#include <sstream>

#include "app/picturebook/fixture_scene.h"
#include "engine/core/scene_registry.h"

namespace pb::app {

std::string ChooseFirstScene(const std::string& playThroughList) {
  std::ifstream in(playThroughList);
  for (std::string line; std::getline(in, line);) {
    // "Scene [script]": the scene is the first word.
    std::istringstream words(line);
    std::string scene;
    if (!(words >> scene) || scene[0] == '#') continue;
    if (SceneRegistry::FindScene(scene)) return scene;
    // Only the first scene named counts: if it is not registered, later lines are not tried.
    break;
  }
  if (SceneRegistry::FindScene("Download")) return "Download";
  RegisterFixtureScene();
  return std::string(kFixtureScene);
}

}  // namespace pb::app
