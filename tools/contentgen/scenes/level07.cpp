#include "tools/contentgen/scene_placeholders.h"

namespace pb::contentgen {

constexpr BoxSpec kPictureBox{-120, -120, 120, 120};

ScenePlaceholders Level7Placeholders() {
  ScenePlaceholders scene;
  scene.skeletons = {
      // Level 7: the pictures' "pressed" is their busy time; the machine's
      // "pressed" is waited on before the key appears.
      {"Level7/Animations/dadizi",
       {{"idle", 2.0f}, {"look_ufo", 1.5f}, {"pressed", 1.0f}},
       {},
       {-140, -240, 140, 240}},
      {"Level7/Animations/ufo",
       {{"idle", 1.5f}, {"throwing", 0.8f}, {"throwing_speaks", 1.0f}, {"throwing_idle", 1.5f}},
       {},
       {-200, -120, 200, 120}},
      {"Level7/Animations/bee", {{"flying", 0.4f}, {"talk", 0.8f}}, {}, {-80, -60, 80, 60}},
      // The machine, its handle and the pictures stand centred on their
      // origins, as their colliders and word bubbles do; the machine clear
      // of Ogi's bubble, the handle inside the 4:3 view.
      {"Level7/Animations/machine", {{"pressed", 2.0f}}, {}, {-250, -280, 280, 280}},
      {"Level7/Animations/machine_handle", {{"pressed", 0.5f}}, {}, {-45, -110, 45, 110}},
      // The chest lies to the left of its origin, where the key goes.
      {"Level7/Animations/chest",
       {{"idle_locked", 1.5f}, {"unlock", 1.0f}, {"idle_unlocked", 1.5f}},
       {},
       {-580, 40, -220, 280}},
      {"Level7/Animations/question_mark",
       {{"idle", 1.5f}, {"pressed", 0.6f}},
       {},
       {-60, -75, 60, 75}},
      {"Level7/Animations/molecule", {{"idle", 2.0f}, {"pressed", 1.0f}}, {}, kPictureBox},
      {"Level7/Animations/saucepan", {{"idle", 2.0f}, {"pressed", 1.0f}}, {}, kPictureBox},
      {"Level7/Animations/ogi", {{"idle", 2.0f}, {"pressed", 1.0f}}, {}, kPictureBox},
      {"Level7/Animations/sheep",
       {{"idle", 2.0f}, {"pressed", 1.0f}, {"correct_answer", 1.2f}},
       {},
       kPictureBox},
      {"Level7/Animations/lili",
       {{"idle", 2.0f}, {"pressed", 1.0f}, {"correct_answer", 1.2f}},
       {},
       kPictureBox},
  };
  scene.pairings = {
      // Level 7: the two-line panels speak their texts in two parts.
      {AudioClipID::LEVEL7_DIALOG_LADYBIRD_HELP_DADIZI, TextID::LEVEL7_LADYBIRD_HELP_DADIZI, 0, 2},
      {AudioClipID::LEVEL7_DIALOG_LADYBIRD_DRAG_ITEMS, TextID::LEVEL7_LADYBIRD_HELP_DADIZI, 1, 2},
      {AudioClipID::LEVEL7_DIALOG_LADYBIRD_RECEIVED_ITEM, TextID::LEVEL7_LADYBIRD_RECEIVED_ITEM, 0,
       2},
      {AudioClipID::LEVEL7_DIALOG_LADYBIRD_DRAG_MICROSCOPE, TextID::LEVEL7_LADYBIRD_RECEIVED_ITEM,
       1, 2},
  };
  scene.ownLines = {
      {AudioClipID::LEVEL7_DIALOG_LADYBIRD_CORRECT, "That's right!", "Правилно!"},
      {AudioClipID::LEVEL7_DIALOG_LADYBIRD_DRAG_ITEMS, "Drag each symbol onto its picture.",
       "Провлачи всеки символ върху картинката му."},
      {AudioClipID::LEVEL7_DIALOG_LADYBIRD_DRAG_MICROSCOPE, "Now drag the microscope into the bag.",
       "Сега провлачи микроскопа в торбата."},
      {AudioClipID::LEVEL7_DIALOG_UFO_LINE, "Beep beep boop!", "Бип-бип-буп!"},
  };
  return scene;
}

}  // namespace pb::contentgen
