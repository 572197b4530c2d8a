#pragma once

namespace pb {

class Engine;

// Scene "Download": the first scene, which makes sure the expansion file is there.
void BuildDownloadScene(Engine& engine);
// Registers the builder as scene "Download".
void RegisterDownloadScene();

}  // namespace pb
