#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_metrics.h"
#include "levels/level07/level7_input_field.h"
#include "levels/level07/level7_target.h"
#include "narration/text/lang_manager.h"
#include "tests/levels/loaded_scene_fixture.h"

namespace pb {
namespace {

class Level7WordLayoutTest : public test::LoadedSceneTest {};

// A sentence that wraps puts its gap on another line than the field laid
// over it: each keeps to one line in both languages, and each field stays
// inside its bubble.
TEST_F(Level7WordLayoutTest, EverySentenceKeepsToOneLineWithItsFieldInsideTheBubble) {
  ASSERT_TRUE(Load("Level7"));
  auto targets = engine.FindObjectsOfType<Level7Target>(true);
  ASSERT_EQ(targets.size(), 5u);
  for (Level7Target* t : targets) {
    ASSERT_TRUE(t->textField && t->inputField && t->bubble) << t->gameObject()->name;
    Text& sentence = *t->textField;
    const float width = sentence.rectTransform()->sizeDelta().x;
    const float bubbleHalf = t->bubble->GetComponent<RectTransform>()->sizeDelta().x / 2;
    const float fieldHalf = t->inputField->GetComponent<RectTransform>()->sizeDelta().x / 2;
    ASSERT_EQ(t->inputFieldOffsetForLangList.size(), 2u);
    for (const OffsetForLang& o : t->inputFieldOffsetForLangList) {
      SCOPED_TRACE(t->gameObject()->name + " in " + o.lang);
      const std::string text = LangManager::GetTextFor(t->targetText, o.lang);
      EXPECT_EQ(FixedTextMetrics::LineCount(text, sentence.fontSize, width), 1) << text;
      EXPECT_LE(std::fabs(o.offset.x) + fieldHalf, bubbleHalf);
    }
  }
}

}  // namespace
}  // namespace pb
