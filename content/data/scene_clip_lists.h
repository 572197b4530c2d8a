#pragma once
#include <span>

#include "narration/audio/audio_clip_id.h"

namespace pb {

// The clips each scene's manager loads when it starts, in loading order.
// Sounds missing here are loaded on first request. Each list lives in its
// scene's file under content/data/clip_lists/.
std::span<const AudioClipID> SplashClipList();     // scene "Splash"
std::span<const AudioClipID> AudiobookClipList();  // scene "Audiobook"
std::span<const AudioClipID> CreditsClipList();    // scene "Credits"
std::span<const AudioClipID> Level1ClipList();     // scene "Level1"
std::span<const AudioClipID> Level2ClipList();     // scene "Level2", appended to what is loaded
std::span<const AudioClipID> Level3ClipList();     // scene "Level3", levels 3 and 4
std::span<const AudioClipID> Level5ClipList();     // scene "Level5"
std::span<const AudioClipID> Level6ClipList();     // scene "Level6"
std::span<const AudioClipID> Level7ClipList();     // scene "Level7"
std::span<const AudioClipID> Level8ClipList();     // scene "Level8"
std::span<const AudioClipID> Level9ClipList();     // scene "Level9"
std::span<const AudioClipID> Level10ClipList();    // scene "Level10"
std::span<const AudioClipID> Level11ClipList();    // scene "Level11"
std::span<const AudioClipID> Level12ClipList();    // scene "Level12"
std::span<const AudioClipID> Level13ClipList();    // scene "Level13"
std::span<const AudioClipID> Level14ClipList();    // scene "Level14"

}  // namespace pb
