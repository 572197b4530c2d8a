// The pictures with their word bubbles and the translation machine.
#include <string>

#include "content/scenes/level07/level7_scene_parts.h"
#include "content/scenes/scene_parts.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/input/drag_and_press_gesture_recognizer.h"
#include "framework/input/press_gesture_recognizer.h"
#include "levels/level07/level7_input_field.h"
#include "levels/level07/level7_machine.h"
#include "levels/level07/level7_machine_handle.h"
#include "levels/level07/level7_machine_input.h"
#include "levels/level07/level7_target.h"

namespace pb {
namespace {

using A = AudioClipID;
using T = TextID;

// Between the pictures (20) and the machine (30): a bubble covers a picture, and the machine
// covers both when it comes in.
constexpr int kBubbleOrder = 25;
// Every sentence keeps to one line in both languages, so that each field
// lies over its gap.
constexpr int kSentenceFontSize = 28;
// The touch box. The starting places in the table are 300 apart, so neighbouring boxes leave 60
// units free.
constexpr Vector2 kPictureSize{240, 240};
// Under its picture; a lifted field then stands at y 272, over the keyboard.
constexpr Vector3 kBubbleOffset{0, -230, 0};
// As wide as the layout allows. With bubbles centred at x 40 and 690, one ends at 365 and the next
// begins there; between -620 and 40 there are 10 units left. A wider bubble would overlap its
// neighbour.
constexpr Vector2 kBubbleSize{650, 120};
// Shared by the sentence, the hint and the fields, so that they line up on one height.
constexpr float kFieldHeight = 54;

// One row per picture, read twice: by Picture for the picture with its bubble, and by
// BuildLevel7Machine for the word's field. The rows are filled by position, so a new member
// belongs at the end, or every row has to be adapted.
struct PictureSpec {
  const char* name;
  const char* skeleton;
  Vector3 startPosition;
  Vector3 positionWithBubble;
  T sentence, word;
  // Over the gap of each language's sentence, measured in the window's font;
  // the field as wide as the word typed into it.
  Vector2 enGap, bgGap;
  // One width for both languages; only the place of the gap changes with the language.
  float fieldWidth;
  // From here on a row may stop early and keep the defaults. Sheep and Lili end after their texts
  // and have no loop; Molecule writes out four NONE values to reach its loop, and Ogi goes on to
  // the lock.
  A pressedLine = A::NONE, correctLine = A::NONE;
  T pressedText = T::NONE, correctText = T::NONE;
  A loop = A::NONE;
  bool alwaysLocked = false;
};

// The order is a contract: BuildLevel7Pictures picks the named pictures by index, the scene pairs
// its symbols by index, and the machine's fields run from top to bottom in the same order.
const PictureSpec kPictures[] = {
    {"Molecule", "Level7/Animations/molecule", {-360, -150, 0}, {-620, 420, 0},
     T::LEVEL7_TEXT_TARGET_MOLECULE, T::LEVEL7_CORRECT_WORD_TARGET_MOLECULE, {217, 0}, {179, 0},
     170, A::NONE, A::NONE, T::NONE, T::NONE, A::LEVEL7_SFX_MOLECULE},
    {"Sheep", "Level7/Animations/sheep", {-60, -150, 0}, {40, 420, 0},
     T::LEVEL7_TEXT_TARGET_SHEEP, T::LEVEL7_CORRECT_WORD_TARGET_SHEEP, {57, 0}, {110, 0}, 72,
     A::LEVEL7_DIALOG_SHEEP_PRESSED, A::LEVEL7_DIALOG_SHEEP_CORRECT_ANSWER, T::LEVEL7_SHEEP_PRESSED,
     T::LEVEL7_SHEEP_CORRECT_ANSWER},
    {"Saucepan", "Level7/Animations/saucepan", {240, -150, 0}, {690, 420, 0},
     T::LEVEL7_TEXT_TARGET_SAUCEPAN, T::LEVEL7_CORRECT_WORD_TARGET_SAUCEPAN, {-119, 0}, {-113, 0},
     80, A::NONE, A::NONE, T::NONE, T::NONE, A::LEVEL7_SFX_SAUCEPAN},
    {"Lili", "Level7/Animations/lili", {540, -150, 0}, {-620, -60, 0}, T::LEVEL7_TEXT_TARGET_LILI,
     T::LEVEL7_CORRECT_WORD_TARGET_LILI, {-28, 0}, {-38, 0}, 60, A::LEVEL7_DIALOG_LILI_PRESSED,
     A::LEVEL7_DIALOG_LILI_CORRECT_ANSWER, T::LEVEL7_LILI_PRESSED, T::LEVEL7_LILI_CORRECT_ANSWER},
    {"Ogi", "Level7/Animations/ogi", {840, -150, 0}, {40, -60, 0}, T::LEVEL7_TEXT_TARGET_OGI,
     T::LEVEL7_CORRECT_WORD_TARGET_OGI, {137, 0}, {31, 0}, 40, A::NONE, A::NONE, T::NONE, T::NONE,
     A::LEVEL7_SFX_OGI, true},
};

// A field that takes the tap on its background, its typed text inside.
Level7InputField* WordField(Engine& e, const std::string& name, GameObject* parent, Vector2 at,
                            float width) {
  // Used for the gap in a bubble's sentence and for the machine's rows; parent, place and width
  // are what differ.
  GameObject* o = e.CreateObject(name, parent);
  auto* background = o->AddComponent<Image>();
  background->SetSprite("Level7/Images/word_field");
  background->rectTransform()->SetSize({width, kFieldHeight});
  background->rectTransform()->SetAnchoredPosition(at);
  auto* field = o->AddComponent<Level7InputField>();
  // The text has the full size of its background, so what is typed is laid out within the visible
  // field.
  field->textComponent = UIText(e, "Text", o, {0, 0}, {width, kFieldHeight}, kSentenceFontSize);
  return field;
}

// A world-space canvas: the bubble moves with the holder like the pictures.
GameObject* BubbleCanvas(Engine& e, const std::string& name, GameObject* holder, Vector3 at) {
  GameObject* o = e.CreateObject(name, holder);
  // Set after the object is parented, as a position in the world; the bubble keeps its place
  // relative to the holder from then on.
  o->transform().SetPosition(at);
  auto* canvas = o->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::WorldSpace;
  canvas->sortingOrder = kBubbleOrder;
  o->AddComponent<RectTransform>()->SetSize(kBubbleSize);
  auto* picture = e.CreateObject("Background", o)->AddComponent<Image>();
  picture->SetSprite("Level7/Images/word_bubble");
  picture->rectTransform()->SetSize(kBubbleSize);
  // The background doesn't take UI taps. A tap on the bubble is caught by the box and the
  // recognizer below, while the field inside keeps its own tappable background.
  picture->raycastTarget = false;
  o->AddComponent<BoxCollider2D>()->size = kBubbleSize;
  o->AddComponent<PressGestureRecognizer>();
  return o;
}

// Makes the picture and its word bubble as two siblings under the holder, then ties them together
// in the Level7Target. Since the bubble is no child of the picture, moving the picture doesn't
// move it by itself; the script holds a pointer to it.
Level7Target* Picture(Engine& e, const PictureSpec& p, GameObject* holder, GameObject* ui) {
  GameObject* o = e.CreateObject(p.name, holder);
  o->transform().SetPosition(p.startPosition);
  AddSkeleton(o, p.skeleton, "idle", kLevel7PictureOrder);
  o->AddComponent<BoxCollider2D>()->size = kPictureSize;
  o->AddComponent<DragAndPressGestureRecognizer>();
  // Only a picture with something to say gets a subtitle bubble: Sheep and Lili in the present
  // table.
  if (p.pressedText != T::NONE) Bubble(e, o, ui, {0, 300, 0});

  // Molecule starts at (-360, -150), so its bubble starts at (-360, -380).
  GameObject* bubble = BubbleCanvas(e, std::string(p.name) + "WordBubble", holder,
                                    p.startPosition + kBubbleOffset);
  // Leaves 10 units free on either side: 630 of the bubble's 650.
  Text* sentence = UIText(e, "Sentence", bubble, {0, 0}, {kBubbleSize.x - 20, kFieldHeight},
                          kSentenceFontSize);
  sentence->SetColor({0.1f, 0.1f, 0.1f, 1});
  // The hint and the field are given the same place and size, so one lies exactly on the other.
  // Both start over the English gap.
  Text* hint = UIText(e, "Hint", bubble, p.enGap, {p.fieldWidth, kFieldHeight}, kSentenceFontSize);
  Level7InputField* field = WordField(e, "Field", bubble, p.enGap, p.fieldWidth);

  auto* t = o->AddComponent<Level7Target>();
  t->startPosition = p.startPosition;
  t->positionWithBubble = p.positionWithBubble;
  t->bubble = bubble;
  t->targetText = p.sentence;
  t->correctWord = p.word;
  t->textField = sentence;
  t->inputField = field;
  t->hintField = hint;
  // Per language, the field's offset within the bubble. For Molecule that is x 217 in English and
  // 179 in Bulgarian; a changed sentence or font size means measuring these again.
  t->inputFieldOffsetForLangList = {{"en", p.enGap}, {"bg", p.bgGap}};
  t->pressedDialogID = p.pressedLine;
  t->correctAnswerDialogID = p.correctLine;
  t->pressedTextID = p.pressedText;
  t->correctAnswerTextID = p.correctText;
  t->loopingSFX = p.loop;
  t->isCorrectWordAlwaysLockedIn = p.alwaysLocked;
  return t;
}

}  // namespace

Level7Pictures BuildLevel7Pictures(Engine& e, GameObject* holder, GameObject* ui) {
  Level7Pictures pictures;
  // Keeps the table's order, on which the fixed indexes below depend.
  for (const PictureSpec& spec : kPictures) pictures.all.emplace_back(Picture(e, spec, holder, ui));
  // Second handles to entries of `all`, not further objects. Inserting a row anywhere but at the
  // end would shift these names to the wrong pictures.
  pictures.molecule = pictures.all[0].get();
  pictures.sheep = pictures.all[1].get();
  pictures.saucepan = pictures.all[2].get();
  pictures.lili = pictures.all[3].get();
  pictures.ogi = pictures.all[4].get();
  return pictures;
}

GameObject* BuildLevel7Machine(Engine& e, GameObject* holder) {
  // One constant for the transform and for the script's start place, so the two can't drift apart.
  // The box is 560 wide, so its left edge waits at x 1420.
  const Vector3 start{1700, -250, 0};
  GameObject* o = e.CreateObject("Machine", holder);
  o->transform().SetPosition(start);
  AddSkeleton(o, "Level7/Animations/machine", "", kLevel7MachineOrder);
  o->AddComponent<BoxCollider2D>()->size = {560, 560};
  auto* machine = o->AddComponent<Level7Machine>();
  machine->startPosition = start;
  // A move of 1060 units to the left at the same height; the box then covers x 360 to 920.
  machine->positionWithActive = {640, -250, 0};

  // The fields stand high enough that the half-screen lift keeps them in view.
  GameObject* panel = e.CreateObject("Words", o);
  auto* canvas = panel->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::WorldSpace;
  // One step over the machine's skeleton, so the fields aren't hidden by it.
  canvas->sortingOrder = kLevel7MachineOrder + 1;
  panel->AddComponent<RectTransform>()->SetSize({420, 420});
  // Counts the rows for the name and the height: Word1 at y 180, then 100, 20, -60, and Word5 at
  // -140. Fields 54 high leave 26 between them and reach from 207 down to -167, inside the 420
  // high canvas. A sixth row at -220 would stick out below.
  int i = 0;
  for (const PictureSpec& spec : kPictures) {
    Level7InputField* field = WordField(e, std::string("Word") + std::to_string(i + 1), panel,
                                        {0, 180 - 80.0f * float(i)}, 380);
    // On the same object as the field it checks, with the word and the lock taken from the same
    // row as the picture, so the two can't disagree.
    auto* input = field->gameObject()->AddComponent<Level7MachineInput>();
    input->inputField = field;
    input->correctWord = spec.word;
    input->isCorrectWordAlwaysLockedIn = spec.alwaysLocked;
    // Collected in the table's order, the order of the pictures' list.
    machine->machineInputs.emplace_back(input);
    ++i;
  }

  GameObject* handle = e.CreateObject("Handle", o);
  // With a box 90 wide the handle is touched from x 285 to 375, just clear of the machine's own
  // box, which ends at 280. A smaller x would make the two overlap.
  handle->transform().SetLocalPosition({330, 0, 0});
  AddSkeleton(handle, "Level7/Animations/machine_handle", "", kLevel7MachineOrder + 1);
  handle->AddComponent<BoxCollider2D>()->size = {90, 220};
  handle->AddComponent<PressGestureRecognizer>();
  auto* handleScript = handle->AddComponent<Level7MachineHandle>();
  // Reads the handle's position in the world, so it has to come after the handle has been placed:
  // with the machine at its start that is (2030, -250). As a child of the handle, the cue then
  // moves along with the machine.
  handleScript->visualCue = Sparkles(e, "HandleVisualCue", handle->transform().position().xy(),
                                     kLevel7MachineOrder + 2, handle);
  machine->handle = handle;
  return o;
}

}  // namespace pb
