/*
 * Types words into a picture's bubble through the simulated text entry and checks the colours,
 * events, hint and layout that follow. The fixture wires picture, field, hint and sentence
 * together, activates the picture, steps the engine and then calls Init. A wrong word stays red
 * for a while and is then cleared by a delayed action, which retyping, locking or resetting has to
 * cancel. Switching the language renews word, letter limit and positions.
 */
#include <gtest/gtest.h>

#include "levels/level07/level7_input_field.h"
#include "levels/level07/level7_target.h"
#include "levels/level07/level7_word.h"
#include "tests/engine/ui/ui_test_support.h"

namespace pb {
namespace {

// Writes each callback as a word into one string, so a single comparison checks which events came
// and in what order.
class TargetEvents : public Component, public ILevel7TargetSubscriber {
  PB_COMPONENT(TargetEvents, Component)
 public:
  void Level7TargetCorrectWordWasTyped(Level7Target&) override { events += "correct "; }
  void Level7TargetWrongWordWasTyped(Level7Target&) override { events += "wrong "; }
  void Level7TargetInputFieldStartedEditing(Level7Target&) override { events += "start "; }
  void Level7TargetInputFieldEndedEditing(Level7Target&) override { events += "end "; }
  std::string events;
};

// Opposite sides of the sentence, so a field that fails to move on a language switch cannot pass
// by chance.
constexpr Vector2 kEnOffset{-100, 0};
constexpr Vector2 kBgOffset{60, 0};

// The molecule's picture with its bubble: sentence, field and hint, the
// field on the left of the sentence in English and on the right in Bulgarian.
class Level7TargetFixture : public test::UiFixture {
 protected:

  // The offsets are a parameter so that a fixture can leave a language out.
  void Build(std::vector<OffsetForLang> offsets) {
    GameObject* picture = engine.CreateObject("Molecule");
    picture->SetActive(false);  // scene data first, as a builder does
    Canvas* bubble = MakeCanvas("MoleculeBubble");
    Image* box = MakeImage("MoleculeField", bubble->gameObject(), {0, 0}, {300, 80});
    field = box->gameObject()->AddComponent<Level7InputField>();
    auto* typed = engine.CreateObject("Typed", box->gameObject())->AddComponent<Text>();
    // The text lies over the field; if it took raycasts, a tap could hit it instead of the box
    // that opens the entry.
    typed->raycastTarget = false;
    field->textComponent = typed;
    hint = MakeText("MoleculeHint", bubble->gameObject());
    sentence = MakeText("MoleculeSentence", bubble->gameObject());
    target = picture->AddComponent<Level7Target>();
    target->bubble = bubble->gameObject();
    target->textField = sentence;
    target->inputField = field;
    target->hintField = hint;
    target->targetText = TextID::LEVEL7_TEXT_TARGET_MOLECULE;
    target->correctWord = TextID::LEVEL7_CORRECT_WORD_TARGET_MOLECULE;
    target->inputFieldOffsetForLangList = std::move(offsets);
    recorder = engine.CreateObject("Manager")->AddComponent<TargetEvents>();
    target->eventsDelegate = recorder;
    picture->SetActive(true);
    engine.Step(Engine::kFixedStep);
    // Init comes last because it fills the sentence, the hint and the field from the data set
    // above.
    target->Init();
  }
  Text* MakeText(const char* name, GameObject* parent) {
    auto* o = engine.CreateObject(name, parent);
    o->AddComponent<RectTransform>();
    auto* t = o->AddComponent<Text>();
    t->raycastTarget = false;
    return t;
  }
  // The tap opens the entry, the text is then put in as finished, and the step lets the field pick
  // it up. The tap uses the field's current x, since its place depends on the language.
  void Enter(const std::string& text) {
    Tap({field->gameObject()->transform().position().x, 0});
    engine.input().textEntry().text = text;
    engine.input().textEntry().done = true;
    engine.Step(Engine::kFixedStep);
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += Engine::kFixedStep) engine.Step(Engine::kFixedStep);
  }
  Vector2 fieldAt() const { return field->gameObject()->GetComponent<RectTransform>()->anchoredPosition(); }
  Color typedColor() const { return field->textComponent->color(); }
  const std::string& events() const { return recorder->events; }

  Level7Target* target;
  Level7InputField* field;
  Text* hint;
  Text* sentence;
  TargetEvents* recorder;
};

class Level7TargetTest : public Level7TargetFixture {
 protected:
  Level7TargetTest() { Build({{"en", kEnOffset}, {"bg", kBgOffset}}); }
};

class Level7TargetEnglishOnlyTest : public Level7TargetFixture {
 protected:
  Level7TargetEnglishOnlyTest() { Build({{"en", kEnOffset}}); }
};

TEST_F(Level7TargetTest, InitShowsTheSentenceAndPlacesFieldAndHiddenHint) {
  EXPECT_FALSE(sentence->text.empty());
  EXPECT_EQ(fieldAt(), kEnOffset);
  EXPECT_EQ(hint->text, "microscope");
  EXPECT_EQ(hint->color().a, 0);
  // The limit is the length of the right word: "microscope" has ten letters.
  EXPECT_EQ(field->characterLimit(), 10);
  EXPECT_TRUE(field->interactable);
}

// The word is still there after 1.4 seconds and gone after 1.6, so the delay lies between the two.
// The verdict arrives before the end of editing.
TEST_F(Level7TargetTest, WrongWordIsRedThenClearedAfterTheDelay) {
  Enter("microbe");
  EXPECT_EQ(events(), "start wrong end ");
  EXPECT_EQ(typedColor(), kLevel7WrongWordColor);
  Run(1.4f);
  EXPECT_EQ(field->text(), "microbe");
  Run(0.2f);
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(typedColor(), kLevel7OpenWordColor);
}

TEST_F(Level7TargetTest, TappingBackIntoTheFieldClearsTheWrongWordAtOnce) {
  Enter("microbe");
  // Well inside the delay, so the clear is still pending when the field is tapped again.
  Run(0.3f);
  Tap({fieldAt().x, 0});
  engine.Step(Engine::kFixedStep);
  EXPECT_EQ(field->text(), "");
  EXPECT_FALSE(target->isWrongWordBeingHighlighted());
  // The old clear no longer runs: what is typed now stays.
  engine.input().textEntry().text = "micro";
  // Together with the 0.3 seconds above this passes the moment of the old clear, which would have
  // wiped "micro".
  Run(1.5f);
  EXPECT_EQ(field->text(), "micro");
}

TEST_F(Level7TargetTest, LockOrResetStopsThePendingClear) {
  Enter("microbe");
  // Puts the right word in and locks it while the wrong one is still red. If the pending clear
  // survived, it would empty a locked field during the run.
  target->ResetToTypedWord();
  Run(1.6f);
  EXPECT_TRUE(target->isCorrectWordLockedIn());
  EXPECT_EQ(field->text(), "microscope");
  EXPECT_EQ(typedColor(), kLevel7LockedWordColor);
  target->ResetToEmptyWord();
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(field->interactable);
}

TEST_F(Level7TargetTest, LanguageSwitchMovesFieldAndHintAndRenewsWordAndLimit) {
  // Capitals are accepted, so the comparison ignores case.
  Enter("MICROSCOPE");
  EXPECT_EQ(events(), "start correct end ");
  target->OnUpdateLang(1);
  EXPECT_EQ(field->text(), "микроскоп");
  // Nine letters, not bytes: in UTF-8 this word takes 18 bytes, so a limit taken from the string's
  // size would be too large.
  EXPECT_EQ(field->characterLimit(), 9);
  EXPECT_EQ(fieldAt(), kBgOffset);
  EXPECT_EQ(hint->text, "микроскоп");
  EXPECT_EQ(hint->gameObject()->GetComponent<RectTransform>()->anchoredPosition(), kBgOffset);
}

TEST_F(Level7TargetTest, HintFadesInOverItsDurationAndAResetHidesIt) {
  // Seven of the fourteen seconds bring the alpha to about 0.15, so the fade is still under way at
  // the reset, which must stop it as well as hide the hint.
  target->ShowHint(14);
  Run(7);
  EXPECT_NEAR(hint->color().a, 0.15f, 0.01f);
  target->ResetToEmptyWord();
  Run(1);
  EXPECT_EQ(hint->color().a, 0);
}

// With no Bulgarian offset the field keeps its English place. The second switch checks that the
// error is not logged again.
TEST_F(Level7TargetEnglishOnlyTest, MissingLanguageOffsetIsLoggedOnceAndTheFieldStays) {
  test::LogCapture log;
  target->OnUpdateLang(1);
  target->OnUpdateLang(1);
  EXPECT_EQ(fieldAt(), kEnOffset);
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace pb
