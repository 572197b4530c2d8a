#pragma once

// Level 12's texts; text_id.h joins the parts.
// clang-format off
#define PB_TEXT_IDS_LEVEL12(X) \
  X(LEVEL12_LADYBIRD_INTRO, 12000) \
  X(LEVEL12_LADYBIRD_DRAW_FIREWORKS, 12001) \
  X(LEVEL12_BIRD_1, 12100) \
  X(LEVEL12_BIRD_2, 12101) \
  X(LEVEL12_DADIZI_1, 12200) \
  X(LEVEL12_DADIZI_2, 12201) \
  X(LEVEL12_DADIZI_3, 12202)
// clang-format on
