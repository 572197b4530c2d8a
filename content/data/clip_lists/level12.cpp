/*
 * Keeps level 12's audio clip ids in one compile-time array and hands it out as a read-only view
 * without copying.
 */
#include "content/data/scene_clip_lists.h"

namespace pb {
namespace {

using ID = AudioClipID;

// The first id is a shared one; the others belong to this level.
constexpr AudioClipID kClips[] = {
    ID::COMMON_DIALOG_LADYBIRD_CONTINUE,     ID::LEVEL12_DIALOG_LADYBIRD_INTRO,
    ID::LEVEL12_DIALOG_LADYBIRD_DRAW_FIREWORKS, ID::LEVEL12_DIALOG_BIRD_1,
    ID::LEVEL12_DIALOG_BIRD_2,               ID::LEVEL12_DIALOG_DADIZI_1,
    ID::LEVEL12_DIALOG_DADIZI_2,             ID::LEVEL12_DIALOG_DADIZI_3,
    ID::LEVEL12_SFX_BOWL_THROW,              ID::LEVEL12_SFX_FIREWORKS_1,
    ID::LEVEL12_SFX_FIREWORKS_2,             ID::LEVEL12_SFX_DRAWING_FIREWORKS,
};

}  // namespace

std::span<const AudioClipID> Level12ClipList() { return kClips; }

}  // namespace pb
