#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pb {

// Every text of the game, numbered in bands by scene and speaker. The list below is the only
// place the members are written; the enumeration, the names and the member list come from it.
// A few members have no text in the table; callers never ask for them.
#define PB_TEXT_IDS(X)                                      \
  /* none */                                                \
  X(NONE, 0)                                                \
  /* audiobook, credits, common */                          \
  X(AUDIOBOOK_LADYBIRD_DIALOG, 200)                         \
  X(CREDITS_LADYBIRD_CREDITS, 300)                          \
  X(COMMON_LADYBIRD_CONTINUE, 400)                          \
  X(COMMON_PART_2_COMING_SOON, 401)                         \
  X(COMMON_PART_3_COMING_SOON, 402)                         \
  /* parental gate */                                       \
  X(ADULT_VERIFICATION_TITLE, 500)                          \
  X(ADULT_VERIFICATION_3_LONG_PRESSES, 501)                 \
  X(ADULT_VERIFICATION_4_LONG_PRESSES, 502)                 \
  X(ADULT_VERIFICATION_3_SHORT_PRESSES, 503)                \
  X(ADULT_VERIFICATION_4_SHORT_PRESSES, 504)                \
  /* expansion-file download */                             \
  X(OBB_DOWNLOAD_MAIN_TEXT, 600)                            \
  X(OBB_DOWNLOAD_BUTTON_TITLE, 601)                         \
  X(OBB_DOWNLOAD_DOWNLOADING, 602)                          \
  X(OBB_DOWNLOAD_EXTERNAL_STORAGE_NOT_AVAILABLE, 603)       \
  /* level 1 */                                             \
  X(LEVEL1_LADYBIRD_INTRO, 1000)                            \
  X(LEVEL1_LADYBIRD_MAG_GLASS_SUCCESS, 1001)                \
  X(LEVEL1_LADYBIRD_INTRO_EXPLANATION_1, 1002)              \
  X(LEVEL1_LADYBIRD_INTRO_EXPLANATION_2, 1003)              \
  X(LEVEL1_LADYBIRD_TAP_LUBKA, 1004)                        \
  X(LEVEL1_LADYBIRD_EXPLAIN_LUBKA, 1005)                    \
  X(LEVEL1_LADYBIRD_EXPLAIN_LUBKA_1, 1006)                  \
  X(LEVEL1_LADYBIRD_EXPLAIN_LUBKA_2, 1007)                  \
  X(LEVEL1_LADYBIRD_DRAG_LUBKA, 1008)                       \
  X(LEVEL1_LADYBIRD_GIVE_LUBKA_MAGNIFYING_GLASS, 1009)      \
  X(LEVEL1_LADYBIRD_EXPLAIN_ARROWS, 1010)                   \
  X(LEVEL1_LADYBIRD_MAG_GLASS_DIRECTING_LINE_1, 1011)       \
  X(LEVEL1_LADYBIRD_MAG_GLASS_DIRECTING_LINE_2, 1012)       \
  X(LEVEL1_LADYBIRD_FINAL_SCREEN, 1013)                     \
  X(LEVEL1_LADYBIRD_VISUAL_CUE, 1014)                       \
  X(LEVEL1_LUBKA_1, 1100)                                   \
  X(LEVEL1_LUBKA_2, 1101)                                   \
  X(LEVEL1_LUBKA_3, 1102)                                   \
  X(LEVEL1_LUBKA_INTERESTING_FLY, 1103)                     \
  X(LEVEL1_STRIPED_FLY_INTERESTING_GIRL, 1200)              \
  X(LEVEL1_STRIPED_FLY_BZZZ_1, 1201)                        \
  X(LEVEL1_STRIPED_FLY_BZZZ_2, 1202)                        \
  X(LEVEL1_MUSHROOMY_WEEE, 1300)                            \
  /* level 2 */                                             \
  X(LEVEL2_LADYBIRD_PRESS_LUBKA, 2000)                      \
  X(LEVEL2_LADYBIRD_PRESS_GRANDMA, 2001)                    \
  X(LEVEL2_LADYBIRD_TICKLE_LUBKA, 2002)                     \
  X(LEVEL2_LADYBIRD_TIDY_ENCOURAGEMENT_1, 2003)             \
  X(LEVEL2_LADYBIRD_TIDY_ENCOURAGEMENT_2, 2004)             \
  X(LEVEL2_LIUBKA_1, 2100)                                  \
  X(LEVEL2_BABA_1, 2200)                                    \
  X(LEVEL2_SCREEN_1_UP, 2300)                               \
  X(LEVEL2_SCREEN_1_DOWN, 2301)                             \
  X(LEVEL2_SCREEN_2, 2302)                                  \
  X(LEVEL2_SCREEN_3, 2303)                                  \
  /* level 3 */                                             \
  X(LEVEL3_LADYBIRD_TAP_GRANDMA, 3000)                      \
  X(LEVEL3_LADYBIRD_TAP_OBJECTS, 3001)                      \
  X(LEVEL3_LADYBIRD_ILLUSTRATIONS_GO_LIVE, 3002)            \
  X(LEVEL3_LADYBIRD_TICKLE_LUBKA_FEET, 3003)                \
  X(LEVEL3_GRANDMA_READING, 3100)                           \
  X(LEVEL3_GRANDMA_MMM_YES, 3101)                           \
  X(LEVEL3_GRANDMA_MHM, 3102)                               \
  X(LEVEL3_GRANDMA_DEAR_LUBKA, 3103)                        \
  X(LEVEL3_LUBKA_WOW, 3200)                                 \
  X(LEVEL3_LUBKA_HIHI, 3201)                                \
  /* level 4 */                                             \
  X(LEVEL4_DADIZI_SONG, 4000)                               \
  X(LEVEL4_DADIZI_LALALA, 4001)                             \
  X(LEVEL4_TEAPOT, 4002)                                    \
  X(LEVEL4_BIRD, 4003)                                      \
  /* level 5 */                                             \
  X(LEVEL5_DADIZI_FIRST_LINE_1, 5000)                       \
  X(LEVEL5_DADIZI_FIRST_LINE_2, 5001)                       \
  X(LEVEL5_DADIZI_SECOND_LINE_1, 5002)                      \
  X(LEVEL5_DADIZI_SECOND_LINE_2, 5003)                      \
  X(LEVEL5_LADYBIRD_TAP_DADIZI, 5100)                       \
  X(LEVEL5_NUMBER_8, 5200)                                  \
  X(LEVEL5_FAIRY_INTRO, 5300)                               \
  X(LEVEL5_FAIRY_WEEEE, 5301)                               \
  X(LEVEL5_FAIRY_HEY, 5302)                                 \
  X(LEVEL5_FAIRY_HALLO, 5303)                               \
  X(LEVEL5_FAIRY_MAGIC, 5304)                               \
  X(LEVEL5_UFO_PRESSED_1, 5400)                             \
  X(LEVEL5_UFO_PRESSED_2, 5401)                             \
  X(LEVEL5_UFO_WRONG_1, 5402)                               \
  X(LEVEL5_UFO_WRONG_2, 5403)                               \
  X(LEVEL5_UFO_WRONG_3, 5404)                               \
  X(LEVEL5_UFO_WRONG_4, 5405)                               \
  X(LEVEL5_BEE_PRESSED_1, 5500)                             \
  X(LEVEL5_BEE_PRESSED_2, 5501)                             \
  X(LEVEL5_BEE_CONGRATZ_1, 5502)                            \
  X(LEVEL5_BEE_CONGRATZ_2, 5503)                            \
  X(LEVEL5_BEE_CONGRATZ_3, 5504)                            \
  X(LEVEL5_SCREEN_1, 5600)                                  \
  X(LEVEL5_SCREEN_2_INSTRUCTION, 5601)                      \
  X(LEVEL5_SCREEN_2_TASK_1, 5602)                           \
  X(LEVEL5_SCREEN_2_TASK_2, 5603)                           \
  X(LEVEL5_SCREEN_2_TASK_3, 5604)                           \
  X(LEVEL5_SCREEN_2_TASK_1_TIME_ONLY, 5605)                 \
  X(LEVEL5_SCREEN_2_TASK_2_TIME_ONLY, 5606)                 \
  X(LEVEL5_SCREEN_2_TASK_3_TIME_ONLY, 5607)                 \
  X(LEVEL5_SCREEN_2_TASK_4_TIME_ONLY, 5608)                 \
  X(LEVEL5_SCREEN_2_TASK_5_TIME_ONLY, 5609)                 \
  X(LEVEL5_SCREEN_2_TASK_6_TIME_ONLY, 5610)                 \
  X(LEVEL5_SCREEN_2_TASK_7_TIME_ONLY, 5611)                 \
  X(LEVEL5_SCREEN_2_TASK_8_TIME_ONLY, 5612)                 \
  X(LEVEL5_SCREEN_2_TASK_9_TIME_ONLY, 5613)                 \
  X(LEVEL5_SCREEN_2_TASK_10_TIME_ONLY, 5614)                \
  X(LEVEL5_SCREEN_FINAL, 5615)                              \
  /* level 6 */                                             \
  X(LEVEL6_DADIZI_INITIAL_LINE, 6000)                       \
  X(LEVEL6_DADIZI_HEAD_1, 6100)                             \
  X(LEVEL6_DADIZI_HEAD_2, 6101)                             \
  X(LEVEL6_WORM_LINE, 6200)                                 \
  X(LEVEL6_LADYBIRD_SIGN, 6300)                             \
  X(LEVEL6_CHINA_TEAPOT, 6400)                              \
  X(LEVEL6_CHINA_CUP1, 6401)                                \
  X(LEVEL6_MAILMAN, 6500)                                   \
  X(LEVEL6_SCREEN_1, 6600)                                  \
  X(LEVEL6_SCREEN_2, 6601)                                  \
  X(LEVEL6_SCREEN_FINAL, 6602)                              \
  /* level 7 */                                             \
  X(LEVEL7_DADIZI_TRAFFIC, 7000)                            \
  X(LEVEL7_DADIZI_DONT_UNDERSTAND, 7001)                    \
  X(LEVEL7_DADIZI_RANDOM_1, 7002)                           \
  X(LEVEL7_DADIZI_RANDOM_2, 7003)                           \
  X(LEVEL7_DADIZI_RANDOM_3, 7004)                           \
  X(LEVEL7_DADIZI_EXCLAMATION, 7005)                        \
  X(LEVEL7_LADYBIRD_HELP_DADIZI, 7100)                      \
  X(LEVEL7_LADYBIRD_DRAG_ITEMS, 7101)                       \
  X(LEVEL7_LADYBIRD_WRITE_WORDS_OBJECTS, 7102)              \
  X(LEVEL7_LADYBIRD_WRITE_WORDS_MACHINE, 7103)              \
  X(LEVEL7_LADYBIRD_DRAG_KEY, 7104)                         \
  X(LEVEL7_LADYBIRD_RECEIVED_ITEM, 7105)                    \
  X(LEVEL7_LADYBIRD_DRAG_MICROSCOPE, 7106)                  \
  X(LEVEL7_LADYBIRD_MICROSCOPE_EXPLANATION, 7107)           \
  X(LEVEL7_LADYBIRD_CORRECT, 7108)                          \
  X(LEVEL7_LADYBIRD_LETS_CONTINUE, 7109)                    \
  X(LEVEL7_TEXT_TARGET_MOLECULE, 7200)                      \
  X(LEVEL7_TEXT_TARGET_SHEEP, 7201)                         \
  X(LEVEL7_TEXT_TARGET_SAUCEPAN, 7202)                      \
  X(LEVEL7_TEXT_TARGET_LILI, 7203)                          \
  X(LEVEL7_TEXT_TARGET_OGI, 7204)                           \
  X(LEVEL7_CORRECT_WORD_TARGET_MOLECULE, 7205)              \
  X(LEVEL7_CORRECT_WORD_TARGET_SHEEP, 7206)                 \
  X(LEVEL7_CORRECT_WORD_TARGET_SAUCEPAN, 7207)              \
  X(LEVEL7_CORRECT_WORD_TARGET_LILI, 7208)                  \
  X(LEVEL7_CORRECT_WORD_TARGET_OGI, 7209)                   \
  X(LEVEL7_LILI_PRESSED, 7300)                              \
  X(LEVEL7_LILI_CORRECT_ANSWER, 7301)                       \
  X(LEVEL7_SHEEP_PRESSED, 7302)                             \
  X(LEVEL7_SHEEP_CORRECT_ANSWER, 7303)                      \
  X(LEVEL7_BEE_WRONG_1, 7400)                               \
  X(LEVEL7_BEE_WRONG_2, 7401)                               \
  X(LEVEL7_BEE_WRONG_3, 7402)                               \
  X(LEVEL7_BEE_WRONG_4, 7403)                               \
  /* level 8 */                                             \
  X(LEVEL8_LADYBIRD_INTRO, 8000)                            \
  X(LEVEL8_LADYBIRD_STONES_INTRO, 8001)                     \
  X(LEVEL8_LADYBIRD_FIND_TOASTER, 8002)                     \
  X(LEVEL8_LADYBIRD_GREAT_JOB, 8003)                        \
  X(LEVEL8_LADYBIRD_PUT_TOASTER_IN_BAG, 8004)               \
  X(LEVEL8_LADYBIRD_PUT_TOASTER_IN_BAG_ENCOURAGEMENT, 8005) \
  X(LEVEL8_LADYBIRD_SEE_WHAT_DADIZI_BRINGS, 8006)           \
  X(LEVEL8_LADYBIRD_DADIZI_PULLS_OUT, 8007)                 \
  X(LEVEL8_LADYBIRD_GLASSES, 8008)                          \
  X(LEVEL8_LADYBIRD_BOWLING_BALL, 8009)                     \
  X(LEVEL8_LADYBIRD_HELMET, 8010)                           \
  X(LEVEL8_DADIZI_BUT_HOW_1, 8100)                          \
  X(LEVEL8_DADIZI_BUT_HOW_2, 8101)                          \
  X(LEVEL8_DADIZI_BUT_HOW_3, 8102)                          \
  X(LEVEL8_DADIZI_BUT_HOW_4, 8103)                          \
  X(LEVEL8_DADIZI_BAG_PRESS_1, 8104)                        \
  X(LEVEL8_DADIZI_BAG_PRESS_2, 8105)                        \
  X(LEVEL8_DADIZI_BAG_PRESS_3, 8106)                        \
  X(LEVEL8_DADIZI_BAG_PRESS_4, 8107)                        \
  X(LEVEL8_STONE_1, 8200)                                   \
  X(LEVEL8_STONE_2, 8201)                                   \
  X(LEVEL8_STONES_ALL_1, 8202)                              \
  X(LEVEL8_STONES_ALL_2, 8203)                              \
  X(LEVEL8_STONES_ALL_3, 8204)                              \
  X(LEVEL8_BIRD_HI, 8300)                                   \
  X(LEVEL8_BIRD_CLICK_CLACK, 8301)                          \
  X(LEVEL8_BIRD_BOO, 8302)                                  \
  X(LEVEL8_BIRD_WRONG_1, 8303)                              \
  X(LEVEL8_BIRD_WRONG_2, 8304)                              \
  X(LEVEL8_VOICE_SIGN, 8400)                                \
  /* level 9 */                                             \
  X(LEVEL9_LADYBIRD_INTRO, 9000)                            \
  X(LEVEL9_LADYBIRD_TAP_HINTS, 9001)                        \
  X(LEVEL9_LADYBIRD_TAP_AGAIN, 9002)                        \
  X(LEVEL9_LADYBIRD_CONGRATS, 9003)                         \
  X(LEVEL9_DADIZI_LINE_1, 9100)                             \
  X(LEVEL9_DADIZI_LINE_2, 9101)                             \
  X(LEVEL9_DADIZI_LINE_3, 9102)                             \
  X(LEVEL9_DADIZI_LINE_4, 9103)                             \
  X(LEVEL9_DADIZI_LINE_5, 9104)                             \
  X(LEVEL9_DADIZI_LINE_6, 9105)                             \
  /* level 10 */                                            \
  X(LEVEL10_LADYBIRD_INTRO, 10000)                          \
  X(LEVEL10_LADYBIRD_CHECK_BAG, 10001)                      \
  X(LEVEL10_LADYBIRD_CONGRATS, 10002)                       \
  X(LEVEL10_BUTTERFLY_CORRECT, 10100)                       \
  X(LEVEL10_BUTTERFLY_WRONG_AUNTIE, 10101)                  \
  X(LEVEL10_BUTTERFLY_WRONG_CLOCK, 10102)                   \
  X(LEVEL10_BUTTERFLY_WRONG_GRINDER, 10103)                 \
  X(LEVEL10_BUTTERFLY_WRONG_HELMET, 10104)                  \
  X(LEVEL10_BUTTERFLY_WRONG_JAR, 10105)                     \
  X(LEVEL10_BUTTERFLY_WRONG_SALT, 10106)                    \
  X(LEVEL10_BUTTERFLY_WRONG_WINE, 10107)                    \
  X(LEVEL10_BUTTERFLY_WRONG_VASE, 10108)                    \
  X(LEVEL10_CAT, 10200)                                     \
  X(LEVEL10_BINOCULARUS_YIPEE, 10300)                       \
  X(LEVEL10_BINOCULARUS_WHOA, 10301)                        \
  X(LEVEL10_OLD_MAN_1, 10400)                               \
  X(LEVEL10_OLD_MAN_2, 10401)                               \
  X(LEVEL10_OLD_MAN_3, 10402)                               \
  X(LEVEL10_INTERVIEW_REPORTER, 10500)                      \
  X(LEVEL10_INTERVIEW_STAR, 10501)                          \
  X(LEVEL10_INTERVIEW_ALTERNATE, 10502)                     \
  /* level 11 */                                            \
  X(LEVEL11_SCORE_TITLE_STONES, 11000)                      \
  X(LEVEL11_SCORE_TITLE_DADIZI, 11001)                      \
  X(LEVEL11_LADYBIRD_INTRO, 11100)                          \
  X(LEVEL11_LADYBIRD_CONTINUE, 11101)                       \
  X(LEVEL11_DADIZI_1, 11200)                                \
  X(LEVEL11_DADIZI_2, 11201)                                \
  X(LEVEL11_DADIZI_3, 11202)                                \
  X(LEVEL11_STONES_1, 11300)                                \
  X(LEVEL11_STONES_2, 11301)                                \
  X(LEVEL11_STONES_3, 11302)                                \
  X(LEVEL11_STONES_SCARED_1, 11303)                         \
  X(LEVEL11_STONES_SCARED_2, 11304)                         \
  X(LEVEL11_STONES_SCARED_3, 11305)                         \
  /* level 12 */                                            \
  X(LEVEL12_LADYBIRD_INTRO, 12000)                          \
  X(LEVEL12_LADYBIRD_DRAW_FIREWORKS, 12001)                 \
  X(LEVEL12_BIRD_1, 12100)                                  \
  X(LEVEL12_BIRD_2, 12101)                                  \
  X(LEVEL12_DADIZI_1, 12200)                                \
  X(LEVEL12_DADIZI_2, 12201)                                \
  X(LEVEL12_DADIZI_3, 12202)                                \
  /* level 13 */                                            \
  X(LEVEL13_DADIZI_WOW_1, 13000)                            \
  X(LEVEL13_DADIZI_WOW_2, 13001)                            \
  X(LEVEL13_DADIZI_THANKS_1, 13002)                         \
  X(LEVEL13_DADIZI_THANKS_2, 13003)                         \
  X(LEVEL13_DADIZI_OOPS, 13004)                             \
  X(LEVEL13_DADIZI_HALLO, 13005)                            \
  X(LEVEL13_SANTA_HOHO, 13100)                              \
  X(LEVEL13_SANTA_HIHI, 13101)                              \
  X(LEVEL13_LADYBIRD_INTRO, 13200)                          \
  X(LEVEL13_LADYBIRD_SIGN, 13201)                           \
  X(LEVEL13_LADYBIRD_CHRISTMAS_INTRO, 13202)                \
  X(LEVEL13_LADYBIRD_ENCOURAGEMENT, 13203)                  \
  X(LEVEL13_LADYBIRD_PUT_GIFT_IN_BAG, 13204)                \
  X(LEVEL13_LADYBIRD_FINAL, 13205)                          \
  /* level 14 */                                            \
  X(LEVEL14_LADYBIRD_INTRO, 14000)                          \
  X(LEVEL14_LADYBIRD_STOLEN_COLORS_1, 14001)                \
  X(LEVEL14_LADYBIRD_STOLEN_COLORS_2, 14002)                \
  X(LEVEL14_LADYBIRD_CONTINUE, 14003)                       \
  /* end */

enum class TextID : std::int32_t {
#define PB_TEXT_ID_ENUM(name, value) name = value,
  PB_TEXT_IDS(PB_TEXT_ID_ENUM)
#undef PB_TEXT_ID_ENUM
};

namespace text_id_detail {
#define PB_TEXT_ID_COUNT(name, value) +1
inline constexpr std::size_t kCount = 0 PB_TEXT_IDS(PB_TEXT_ID_COUNT);
#undef PB_TEXT_ID_COUNT
}  // namespace text_id_detail

// Every member in declaration order, NONE first.
inline constexpr std::array<TextID, text_id_detail::kCount> kAllTextIDs = {
#define PB_TEXT_ID_LIST(name, value) TextID::name,
    PB_TEXT_IDS(PB_TEXT_ID_LIST)
#undef PB_TEXT_ID_LIST
};

// The member's name ("LEVEL1_LADYBIRD_INTRO"); a value that names no member reads "UNKNOWN".
constexpr std::string_view ToString(TextID id) {
  switch (id) {
#define PB_TEXT_ID_NAME(name, value) \
  case TextID::name:                 \
    return #name;
    PB_TEXT_IDS(PB_TEXT_ID_NAME)
#undef PB_TEXT_ID_NAME
  }
  return "UNKNOWN";
}

// The member of that exact name, for scene data and scripts that name texts.
std::optional<TextID> TextIDFromString(std::string_view name);

}  // namespace pb
