/*
 * Exercises InputField through the input system's text entry record, which plays the on-screen
 * keyboard. A tap focuses the field, a test writes text to the record, and one engine step lets
 * the field take it in, clean it, cut it to the limit and write the result back. Ended edits are
 * gathered as "name:text" strings by a listener put on each field. Focus is shared between fields
 * through the static InputField::focused(), so tapping one field ends the edit in another.
 */
#include <gtest/gtest.h>

#include "engine/core/utf8.h"
#include "tests/engine/ui/ui_test_support.h"
#include "tests/support/case_names.h"

namespace pb {
namespace {

class InputFieldTest : public test::UiFixture {
 protected:
  InputFieldTest() {
    canvas = MakeCanvas("Canvas");
    field = MakeField("Word", {0, 0});
  }
  // Builds a field with its label as a child. The label is no raycast target, so taps land on the
  // image that carries the field.
  InputField* MakeField(const char* name, Vector2 at) {
    auto* image = MakeImage(name, canvas->gameObject(), at, {400, 80});
    auto* f = image->gameObject()->AddComponent<InputField>();
    auto* label = engine.CreateObject("Text", image->gameObject())->AddComponent<Text>();
    label->raycastTarget = false;
    f->textComponent = label;
    f->onEndEdit.push_back(
        [this, f](const std::string& t) { ended.push_back(f->gameObject()->name + ":" + t); });
    return f;
  }
  // Replaces the whole entry text rather than adding to it, and sets done anew each time. The
  // field sees the change only in the step.
  void Type(const std::string& text, bool done = false) {
    engine.input().textEntry().text = text;
    engine.input().textEntry().done = done;
    engine.Step(Engine::kFixedStep);
  }
  Canvas* canvas;
  InputField* field;
  std::vector<std::string> ended;
};

struct LimitCase {
  const char* what;
  int limit;
  const char* typed;
  const char* kept;
};

class InputFieldLimitTest : public InputFieldTest,
                            public ::testing::WithParamInterface<LimitCase> {};

TEST_P(InputFieldLimitTest, KeepsWhatFitsInTheLimitInUtf16Units) {
  auto c = GetParam();
  field->SetCharacterLimit(c.limit);
  Tap({0, 0});
  ASSERT_TRUE(field->isFocused());
  Type(c.typed);
  EXPECT_EQ(field->text(), c.kept) << c.what;
  EXPECT_EQ(field->textComponent->text, c.kept);
  EXPECT_EQ(engine.input().textEntry().text, c.kept);  // the keyboard is told
}

// Cyrillic letters take two bytes in UTF-8 but one UTF-16 unit, so "микроскоп" counts as 9, not
// 18. The four-byte sequence after "a" needs two units, 3 in all against a limit of 2, and is
// dropped whole. A limit of 0 means none.
INSTANTIATE_TEST_SUITE_P(
    Words, InputFieldLimitTest,
    ::testing::Values(LimitCase{"english word fits", 10, "microscope", "microscope"},
                      LimitCase{"bulgarian word fits", 9, "микроскоп", "микроскоп"},
                      LimitCase{"bulgarian word cut", 9, "микроскопи", "микроскоп"},
                      LimitCase{"leading space counts", 9, " микроскоп", " микроско"},
                      LimitCase{"a pair is not split", 2, "a\xF0\x9F\x90\x9E", "a"},
                      LimitCase{"no limit", 0, "микроскопи", "микроскопи"}),
    test::NamedBy(&LimitCase::what));

struct SanitizeCase {
  const char* what;
  int limit;
  const char* typed;
  const char* kept;
};

class InputFieldSanitizeTest : public InputFieldTest,
                               public ::testing::WithParamInterface<SanitizeCase> {};

TEST_P(InputFieldSanitizeTest, KeepsValidOneLineTextOnly) {
  auto c = GetParam();
  field->SetCharacterLimit(c.limit);
  Tap({0, 0});
  Type(c.typed);
  EXPECT_EQ(field->text(), c.kept) << c.what;
  EXPECT_TRUE(utf8::IsValid(field->text()));
  EXPECT_EQ(engine.input().textEntry().text, c.kept);
  // Text set by code (a paste) goes the same way.
  field->SetText(c.typed);
  EXPECT_EQ(field->text(), c.kept);
}

// Malformed bytes become U+FFFD, while line breaks and control characters vanish. Cleaning comes
// before cutting: in the last case a counted line break would leave only eight letters instead of
// nine. The literals are split before "c" because it would otherwise be read as another hex digit
// of the escape.
INSTANTIATE_TEST_SUITE_P(
    Input, InputFieldSanitizeTest,
    ::testing::Values(
        SanitizeCase{"malformed byte without limit", 0, "ab\xFF" "c", "ab\xEF\xBF\xBD" "c"},
        SanitizeCase{"truncated sequence with limit", 10, "x\xD0", "x\xEF\xBF\xBD"},
        SanitizeCase{"line breaks and tabs dropped", 0, "mi\ncro\r\tscope", "microscope"},
        SanitizeCase{"control and separator dropped", 0, "\x01тук\x7F\xE2\x80\xA8", "тук"},
        SanitizeCase{"pasted lines cut to the limit", 9, "микро\nскопи", "микроскоп"}),
    test::NamedBy(&SanitizeCase::what));

TEST_F(InputFieldTest, KeyboardDoneEndsTheEditWithTheText) {
  Tap({0, 0});
  EXPECT_TRUE(engine.input().textEntry().active);
  EXPECT_EQ(InputField::focused(), field);
  Type("Тук ", true);
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(engine.input().textEntry().active);
  // The trailing space is kept: ending an edit does not trim the text.
  EXPECT_EQ(ended, (std::vector<std::string>{"Word:Тук "}));
  // The keyboard reopens with the field's text.
  Tap({0, 0});
  EXPECT_EQ(engine.input().textEntry().text, "Тук ");
}

TEST_F(InputFieldTest, TouchElsewhereEndsTheEditAndFocusMovesBetweenFields) {
  InputField* second = MakeField("Second", {0, 400});
  Tap({0, 0});
  Type("here");
  Tap({0, 400});
  EXPECT_EQ(ended, (std::vector<std::string>{"Word:here"}));
  EXPECT_TRUE(second->isFocused());
  // The second field is still empty, so the text typed into the first must not be left in the
  // entry.
  EXPECT_EQ(engine.input().textEntry().text, "");
  Tap({900, -700});  // nothing there
  // An edit that changed nothing is reported too, with empty text.
  EXPECT_EQ(ended, (std::vector<std::string>{"Word:here", "Second:"}));
  EXPECT_EQ(InputField::focused(), nullptr);
}

TEST_F(InputFieldTest, DisabledFieldTakesNoFocusAndCodeCanSetCutText) {
  field->SetCharacterLimit(4);
  // Set without focus: five characters against a limit of 4, so the last one goes.
  field->SetText("Here!");
  EXPECT_EQ(field->text(), "Here");
  field->interactable = false;
  Tap({0, 0});
  EXPECT_FALSE(field->isFocused());

  // Switching a focused field off stops the editing without a report.
  field->interactable = true;
  Tap({0, 0});
  field->SetEnabled(false);
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(engine.input().textEntry().active);
  EXPECT_TRUE(ended.empty());
}

TEST_F(InputFieldTest, EndOfEditListenerMayDisableOrDestroyTheField) {
  // Runs after the fixture's own listener, which has noted the text by then. Disabling the field
  // inside the report must not cause a second one, hence the single entry expected below.
  field->onEndEdit.push_back([this](const std::string&) {
    field->SetEnabled(false);
    engine.Destroy(field->gameObject());
  });
  Tap({0, 0});
  Type("x", true);
  // Gives the destruction a further step to finish. From here on the test reads only its own list
  // and the static focused(), not the field.
  engine.Step(Engine::kFixedStep);
  EXPECT_EQ(ended, (std::vector<std::string>{"Word:x"}));
  EXPECT_EQ(InputField::focused(), nullptr);
}

}  // namespace
}  // namespace pb
