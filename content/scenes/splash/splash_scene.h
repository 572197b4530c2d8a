#pragma once

namespace pb {

class Engine;

// Scene "Splash": the picture and sound before the menu.
void BuildSplashScene(Engine& engine);
// Registers the builder as scene "Splash".
void RegisterSplashScene();

}  // namespace pb
