/*
 * Covers a typed-word puzzle at two depths: the judging of an entry and its length limit as plain
 * functions, then a whole machine word driven through taps and the engine's text entry. The
 * fixture wires a field, an input and a recorder together, and the recorder turns the callbacks
 * into one string, so a test checks which reports came and in what order. Delays are reached by
 * stepping the engine, so no real time passes.
 */
#include <gtest/gtest.h>

#include "levels/level07/level7_input_field.h"
#include "levels/level07/level7_machine_input.h"
#include "levels/level07/level7_word.h"
#include "tests/engine/ui/ui_test_support.h"
#include "tests/support/case_names.h"

namespace pb {
namespace {

struct WordCase {
  const char* what;
  const char* typed;
  const char* word;
  Level7WordVerdict verdict;
};

class Level7WordCheckTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(Level7WordCheckTest, JudgesTheEntry) {
  auto c = GetParam();
  EXPECT_EQ(CheckLevel7Word(c.typed, c.word), c.verdict) << c.what;
}

using V = Level7WordVerdict;
// Case and outer spaces do not count, for Cyrillic as well as Latin letters, but a space inside
// the word makes it wrong. An entry of nothing but spaces is Blank, not Wrong.
INSTANTIATE_TEST_SUITE_P(
    Entries, Level7WordCheckTest,
    ::testing::Values(WordCase{"english exact", "Here", "Here", V::Correct},
                      WordCase{"english lower case", "here", "Here", V::Correct},
                      WordCase{"english upper with spaces", "  HERE ", "Here", V::Correct},
                      WordCase{"bulgarian upper case", "МИКРОСКОП", "микроскоп", V::Correct},
                      WordCase{"bulgarian mixed case", "тУк", "Тук", V::Correct},
                      WordCase{"blank", "   ", "Тук", V::Blank},
                      WordCase{"empty", "", "Here", V::Blank},
                      WordCase{"wrong word", "there", "Here", V::Wrong},
                      WordCase{"word in the other language", "Тук", "Here", V::Wrong},
                      WordCase{"emoji", "\xF0\x9F\x90\x9E", "Here", V::Wrong},
                      WordCase{"replacement character", "\xEF\xBF\xBD", "Here", V::Wrong},
                      WordCase{"inner space", "He re", "Here", V::Wrong}),
    test::NamedBy(&WordCase::what));

// The Bulgarian word has 9 letters but takes 18 bytes in UTF-8, so a limit taken from the byte
// length would fail here.
TEST(Level7WordLimitTest, CountsUtf16UnitsInEachLanguage) {
  EXPECT_EQ(Level7WordLimit(*Level7WordText(TextID::LEVEL7_CORRECT_WORD_TARGET_MOLECULE, "en")),
            10);
  EXPECT_EQ(Level7WordLimit(*Level7WordText(TextID::LEVEL7_CORRECT_WORD_TARGET_MOLECULE, "bg")),
            9);
  // An id without text gives an empty result, so a caller has to test it before dereferencing.
  EXPECT_FALSE(Level7WordText(TextID::NONE, "en"));
}

// Writes down what a machine word tells the manager.
class MachineWordEvents : public Component, public ILevel7MachineInputSubscriber {
  PB_COMPONENT(MachineWordEvents, Component)
 public:
  void Level7MachineInputCorrectWordWasTyped(Level7MachineInput&) override { events += "correct "; }
  void Level7MachineInputWrongWordWasTyped(Level7MachineInput&) override { events += "wrong "; }
  void Level7MachineInputFieldStartedEditing(Level7MachineInput&) override { events += "start "; }
  void Level7MachineInputFieldEndedEditing(Level7MachineInput&) override { events += "end "; }
  // Each report adds a trailing space, so the expected strings end in one too.
  std::string events;
};

// One machine word over a field on a canvas, typed through the keyboard.
class Level7MachineInputTest : public test::UiFixture {
 protected:
  Level7MachineInputTest() {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("MachineWord", canvas->gameObject(), {0, 0}, {400, 80});
    field = image->gameObject()->AddComponent<Level7InputField>();
    auto* label = engine.CreateObject("Text", image->gameObject())->AddComponent<Text>();
    // The label lies over the image, so it must not take the tap meant for the field.
    label->raycastTarget = false;
    field->textComponent = label;
    input = engine.CreateObject("Input")->AddComponent<Level7MachineInput>();
    input->correctWord = TextID::LEVEL7_CORRECT_WORD_TARGET_MOLECULE;
    input->inputField = field;
    recorder = engine.CreateObject("Manager")->AddComponent<MachineWordEvents>();
    input->eventsDelegate = recorder;
    // The first test reads the limit of 10 without a step of its own, so whatever sets it has to
    // be done by the end of this step.
    engine.Step(Engine::kFixedStep);
  }
  // The tap has to come first, because it opens the editing that the text belongs to. The text is
  // then replaced as a whole, and the done flag ends the entry in the next step.
  void Enter(const std::string& text) {
    Tap({0, 0});
    engine.input().textEntry().text = text;
    engine.input().textEntry().done = true;
    engine.Step(Engine::kFixedStep);
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += Engine::kFixedStep) engine.Step(Engine::kFixedStep);
  }
  Color color() const { return field->textComponent->color(); }

  const std::string& events() const { return recorder->events; }

  MachineWordEvents* recorder;
  Level7InputField* field;
  Level7MachineInput* input;
};

TEST_F(Level7MachineInputTest, RightWordLocksInGreenAsTheTableSpellsIt) {
  EXPECT_EQ(field->characterLimit(), 10);
  // This is 11 units against a limit of 10, but the one too many is the trailing space, so the
  // word survives.
  Enter("MicroScope ");
  // The verdict is reported before the end of editing.
  EXPECT_EQ(events(), "start correct end ");
  EXPECT_TRUE(input->isCorrectWordLockedIn());
  EXPECT_EQ(field->text(), "microscope");
  EXPECT_EQ(color(), kLevel7LockedWordColor);
  EXPECT_FALSE(field->interactable);
}

TEST_F(Level7MachineInputTest, WrongWordStaysRedTheFullDelayThenClears) {
  Enter("micro");
  EXPECT_EQ(events(), "start wrong end ");
  EXPECT_EQ(color(), kLevel7WrongWordColor);
  Tap({0, 0});  // back into the field: a machine word stays red
  // The word is still there after 1.4 s and gone 0.2 s later, which brackets the moment of the
  // clear.
  Run(1.4f);
  EXPECT_EQ(field->text(), "micro");
  Run(0.2f);
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(color(), kLevel7OpenWordColor);
}

TEST_F(Level7MachineInputTest, LeadingSpaceCountsAgainstTheLimit) {
  // Cut to 10 units this is " microscop", which lacks its last letter once the space is trimmed.
  Enter(" microscope");
  EXPECT_EQ(events(), "start wrong end ");
  EXPECT_FALSE(input->isCorrectWordLockedIn());
}

TEST_F(Level7MachineInputTest, BlankClearsSilently) {
  Enter("   ");
  EXPECT_EQ(events(), "start end ");
  EXPECT_EQ(field->text(), "");
  EXPECT_FALSE(input->isCorrectWordLockedIn());
}

TEST_F(Level7MachineInputTest, RightWordInTheDelayIsNotWipedByTheOldClear) {
  Enter("micro");
  Run(0.5f);
  Enter("microscope");
  // Now 2 s have passed since the wrong word, well beyond its clear, so a clear still pending
  // would have emptied the field.
  Run(1.5f);
  EXPECT_TRUE(input->isCorrectWordLockedIn());
  EXPECT_EQ(field->text(), "microscope");
  EXPECT_EQ(color(), kLevel7LockedWordColor);
}

TEST_F(Level7MachineInputTest, ResetStopsThePendingClearAndReopens) {
  Enter("micro");
  Run(0.5f);
  input->ResetToEmptyWord();
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(color(), kLevel7OpenWordColor);
  // Typing after the reset, still under way when the old clear was due.
  Tap({0, 0});
  // The done flag stays unset, so the entry is still open while the 1.7 s since the wrong word run
  // out.
  engine.input().textEntry().text = "mic";
  Run(1.2f);
  EXPECT_EQ(field->text(), "mic");
}

TEST_F(Level7MachineInputTest, LanguageSwitchRenewsLimitAndLockedWord) {
  Enter("microscope");
  // Index 1 is Bulgarian and 0 English. A locked word is written again from the table, not kept as
  // it was typed.
  input->OnUpdateLang(1);
  EXPECT_EQ(field->characterLimit(), 9);
  EXPECT_EQ(field->text(), "микроскоп");
  input->OnUpdateLang(0);
  EXPECT_EQ(field->text(), "microscope");
}

TEST_F(Level7MachineInputTest, WordWithoutTextIsLoggedOnceAndShownLocked) {
  test::LogCapture log;
  input->correctWord = TextID::NONE;
  input->OnUpdateLang(0);
  // Both calls fail to find a text, yet only the first may log.
  input->OnUpdateLang(1);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(input->isCorrectWordLockedIn());
  EXPECT_FALSE(field->interactable);
}

TEST_F(Level7MachineInputTest, HiddenUntilReset) {
  input->ResetToHiddenWord();
  EXPECT_FALSE(field->gameObject()->activeSelf());
  input->ResetToEmptyWord();
  EXPECT_TRUE(field->gameObject()->activeSelf());
}

}  // namespace
}  // namespace pb
