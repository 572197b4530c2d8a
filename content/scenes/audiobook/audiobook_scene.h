#pragma once

namespace pb {

class Engine;

// Scene "Audiobook": the bedside room where the story is listened to.
void BuildAudiobookScene(Engine& engine);

}  // namespace pb
