/*
 * Exposes the splash scene's single audio clip id as a one-element view.
 */
#include "content/data/scene_clip_lists.h"

namespace pb {
namespace {

using ID = AudioClipID;

constexpr AudioClipID kClips[] = {ID::SPLASH_SFX_SOUND};

}  // namespace

std::span<const AudioClipID> SplashClipList() { return kClips; }

}  // namespace pb
