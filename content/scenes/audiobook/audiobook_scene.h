#pragma once

namespace pb {

class Engine;

// Scene "Audiobook": the bedside room where the story is listened to.
void BuildAudiobookScene(Engine& engine);
// Registers the builder as scene "Audiobook".
void RegisterAudiobookScene();

}  // namespace pb
