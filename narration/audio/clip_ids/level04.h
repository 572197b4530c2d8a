#pragma once

// Level 4's sounds, in numeric order; audio_clip_id.h joins the parts.
// clang-format off
#define PB_AUDIO_CLIP_IDS_LEVEL4(X) \
  X(LEVEL4_DIALOG_DADIZI_SONG, 4000) \
  X(LEVEL4_DIALOG_DADIZI_LALALA, 4001) \
  X(LEVEL4_DIALOG_TEAPOT, 4002) \
  X(LEVEL4_DIALOG_BIRD, 4003)
// clang-format on
