#pragma once
#include <string>
#include <string_view>

#include "narration/audio/audio_clip_id.h"

namespace pb {

// The resource path that the naming of recordings gives a sound in `language`
// ("any", "en" or "bg"), derived from the member name SCENE_KIND_REST:
//   voice line   <Folder>/Audio/Dialogs/<L>/<prefix>_<rest>_<L>  (or without <L> for "any")
//   sound effect <Folder>/Audio/SFX/<prefix>_[sfx_]<rest>        (language ignored)
// Empty for a number that is no member and for NONE.
std::string ClipPathByRule(AudioClipID id, std::string_view language);

}  // namespace pb
