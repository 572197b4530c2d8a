/*
 * Keeps level 14's audio clip ids, spoken lines before effects, in a compile-time array exposed as
 * a read-only view.
 */
#include "content/data/scene_clip_lists.h"

namespace pb {
namespace {

using ID = AudioClipID;

constexpr AudioClipID kClips[] = {
    ID::LEVEL14_DIALOG_LADYBIRD_INTRO_1,
    ID::LEVEL14_DIALOG_LADYBIRD_INTRO_2,
    ID::LEVEL14_DIALOG_LADYBIRD_STOLEN_COLORS_1,
    ID::LEVEL14_DIALOG_LADYBIRD_STOLEN_COLORS_2,
    ID::LEVEL14_DIALOG_LADYBIRD_CONTINUE,
    ID::LEVEL14_SFX_DIP_BRUSH,
    ID::LEVEL14_SFX_PAINT,
    ID::LEVEL14_SFX_DONE,
};

}  // namespace

// Callers get no copy: the view refers to static storage.
std::span<const AudioClipID> Level14ClipList() { return kClips; }

}  // namespace pb
