/*
 * Loads each registered scene and tries the whole text table in its subtitle bubbles, once per
 * language. The fit is proved in two steps, first that the text's box lies inside the bubble's
 * picture in world space, then that each wrapped text is no taller than that box in the box's own
 * units. The language parameter picks the table column through a pointer to member.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/scene_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_metrics.h"
#include "narration/text/text_bubble_handler.h"
#include "narration/text/text_table_data.h"
#include "tests/levels/loaded_scene_fixture.h"

namespace pb {
namespace {

// A rect's corners in the world, lower-left and upper-right.
std::pair<Vector2, Vector2> WorldBox(RectTransform& rt) {
  const Rect r = rt.rect();
  const Matrix4 m = rt.transform().localToWorldMatrix();
  Vector2 a = m.MultiplyPoint({r.x, r.y, 0}).xy(),
          b = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0}).xy();
  // Sorted per axis because a negative scale or a half turn in the matrix swaps the corners.
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

struct Language {
  const char* code;
  std::string_view TextTableRow::*text;
};

class SubtitleFitTest : public test::LoadedSceneTest,
                        public ::testing::WithParamInterface<Language> {};

// Every text of the table, in every bubble of every scene, fits inside the
// bubble on the fixed headless metrics, at a size a child still reads.
TEST_P(SubtitleFitTest, EveryTextStaysInsideEveryBubble) {
  const FixedTextMetrics metrics;
  int bubbles = 0;
  for (const std::string& scene : SceneRegistry::SceneNames()) {
    if (!Load(scene)) continue;
    for (auto* handler : engine.FindObjectsOfType<TextBubbleHandler>(true)) {
      SCOPED_TRACE(scene + ": " + handler->gameObject()->name);
      Text* text = handler->bubbleText.get();
      GameObject* picture = handler->bubble.get();
      // A failure here ends the whole test for this language, so later scenes go unchecked.
      ASSERT_TRUE(text && picture);
      ++bubbles;
      auto [textLo, textHi] = WorldBox(*text->rectTransform());
      auto [bubbleLo, bubbleHi] = WorldBox(*picture->GetComponent<RectTransform>());
      EXPECT_TRUE(textLo.x >= bubbleLo.x && textLo.y >= bubbleLo.y && textHi.x <= bubbleHi.x &&
                  textHi.y <= bubbleHi.y);
      EXPECT_TRUE(text->bestFit);
      const Rect box = text->rectTransform()->rect();
      for (const TextTableRow& row : TextTableRows()) {
        // Must come before FittedFontSize, which works from the text the component holds at that
        // moment.
        text->text = std::string(row.*GetParam().text);
        if (text->text.empty()) continue;
        const int size = text->FittedFontSize();
        EXPECT_GE(size, kBubbleMinFontSize) << ToString(row.id);
        // The box's width sets where lines wrap, so only the height is left to compare.
        EXPECT_LE(metrics.PreferredHeight(text->text, text->fontPath, size, box.width), box.height)
            << ToString(row.id) << " at " << size;
      }
    }
  }
  // Keeps the test from passing when no scene loads or none has a bubble.
  EXPECT_GT(bubbles, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, SubtitleFitTest,
                         ::testing::Values(Language{"en", &TextTableRow::en},
                                           Language{"bg", &TextTableRow::bg}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace pb
