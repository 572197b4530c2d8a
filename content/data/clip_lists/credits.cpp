#include "content/data/scene_clip_lists.h"

namespace pb {
namespace {

using ID = AudioClipID;

// The sign's squeak is loaded and never played.
constexpr AudioClipID kClips[] = {
    ID::CREDITS_DIALOG_LADYBIRD_CREDITS, ID::CREDITS_SFX_BIRD,       ID::CREDITS_SFX_BUTTONS,
    ID::CREDITS_SFX_BUTTON_RATE,         ID::LEVEL1_SFX_SIGN_SQUEAK,
};

}  // namespace

std::span<const AudioClipID> CreditsClipList() { return kClips; }

}  // namespace pb
