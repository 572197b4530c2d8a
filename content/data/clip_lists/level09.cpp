/*
 * Keeps level 9's audio clip ids in one compile-time array and hands it out as a read-only view;
 * each id is one of the level's own.
 */
#include "content/data/scene_clip_lists.h"

namespace pb {
namespace {

using ID = AudioClipID;

constexpr AudioClipID kClips[] = {
    ID::LEVEL9_DIALOG_LADYBIRD_INTRO,  ID::LEVEL9_DIALOG_LADYBIRD_TAP_HINTS,
    ID::LEVEL9_DIALOG_LADYBIRD_TAP_AGAIN, ID::LEVEL9_DIALOG_LADYBIRD_CONGRATS,
    ID::LEVEL9_DIALOG_DADIZI_LINE_1,   ID::LEVEL9_DIALOG_DADIZI_LINE_2,
    ID::LEVEL9_DIALOG_DADIZI_LINE_3,   ID::LEVEL9_DIALOG_DADIZI_LINE_4,
    ID::LEVEL9_DIALOG_DADIZI_LINE_5,   ID::LEVEL9_DIALOG_DADIZI_LINE_6,
    ID::LEVEL9_SFX_BROOM_PART_APPEARS, ID::LEVEL9_SFX_MAGIC_1,
    ID::LEVEL9_SFX_MAGIC_2,            ID::LEVEL9_SFX_FIREWORKS_1,
};

}  // namespace

// The array has static storage, so the view stays valid for the whole run, and its length follows
// the array.
std::span<const AudioClipID> Level9ClipList() { return kClips; }

}  // namespace pb
