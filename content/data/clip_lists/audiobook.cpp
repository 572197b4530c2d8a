#include "content/data/scene_clip_lists.h"

namespace pb {
namespace {

using ID = AudioClipID;

// The lamp's sound is loaded and never played.
constexpr AudioClipID kClips[] = {
    ID::COMMON_SFX_LADYBIRD_PANEL,
    ID::AUDIOBOOK_STORY,
    ID::AUDIOBOOK_DIALOG_LADYBIRD_DIM_LIGHT,
    ID::AUDIOBOOK_DIALOG_LADYBIRD_PLAY_STORY,
    ID::AUDIOBOOK_SFX_LAMP,
};

}  // namespace

std::span<const AudioClipID> AudiobookClipList() { return kClips; }

}  // namespace pb
