#include "tools/contentgen/anim_data.h"

#include <cstdio>

namespace pb::contentgen {
namespace {

std::string Number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", double(v));
  return buf;
}

std::string Quoted(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Fixed times that the scene code waits are sized to these lengths: the
// narrator's idle and talk cycles (six short and three blinking animations
// in 5.6 s), Lubka leaving the glass (1 s), the player going into the
// drawer (3 s), Lubka playing cards (5 s), the level 3 toys' busy times and
// the umbrella's and rat's sped-up animations against their 0.3 s tweens.
const std::vector<SkeletonSpec> kSkeletons = {
    {"Common/Animations/ladybird",
     {{"no_blinking_talking", 0.6f},
      {"blinking", 0.666667f},
      {"talking", 0.6f},
      {"talking_blinking", 0.666667f}}},
    {"Level1/Animations/lubka",
     {{"front_idle", 2.0f},
      {"front_hand_up", 0.5f},
      {"front_wave", 1.0f},
      {"front_hand_down", 0.5f},
      {"side_take_magnifying", 0.6f},
      {"side_startlooking_magnifying", 0.5f},
      {"side_idlelooking_magnifying", 1.5f},
      {"side_talklooking_magnifying", 1.0f},
      {"side_stoplooking_magnifying", 0.5f},
      {"side_leave_magnifying", 0.5f},
      // the walk cycles her route's nodes name
      {"side_walk", 0.8f},
      {"back_walk", 0.8f},
      {"front_walk", 0.8f}}},
    {"Level1/Animations/striped_fly", {{"idle", 0.4f}, {"pressed", 0.3f}}},
    {"Level1/Animations/mushroom", {{"idle", 2.0f}, {"pressed", 0.707f}}},
    {"Level1/Animations/mushroomy", {{"idle", 2.0f}, {"play_hat", 1.2f}}},
    {"Level1/Animations/pressable", {{"idle", 2.0f}, {"pressed", 1.0f}}},
    {"Level2/Animations/lubka_standing", {{"idle", 2.0f}, {"animation", 1.0f}}},
    {"Level2/Animations/lubka_on_bed",
     {{"idle", 2.0f},
      {"get_stick", 1.0f},
      {"idle_stick", 2.0f},
      {"stick_up", 0.5f},
      {"make_magic", 1.0f},
      {"stick_down", 0.5f},
      {"waving", 1.2f},
      {"laugh", 1.5f},
      {"laugh_stick", 1.5f}}},
    {"Level2/Animations/lubka_plays",
     {{"music", 2.0f}, {"cards", 5.0f}, {"laugh", 1.5f}, {"laugh_stick", 1.5f}}},
    {"Level2/Animations/grandmother",
     {{"idle", 2.0f}, {"taking_the_book", 1.0f}, {"talking", 1.0f}}},
    {"Level2/Animations/player_drawer", {{"removing", 3.0f}}},
    {"Audiobook/Animations/book", {{"play", 2.0f}, {"pause", 2.0f}}},
    {"Credits/Animations/bird", {{"idle", 2.0f}, {"pressed", 0.6f}}},
    {"Level3/Animations/grandma", {{"idle", 2.0f}, {"speaks", 1.0f}}},
    {"Level3/Animations/lubka", {{"idle", 2.0f}, {"laughs", 1.0f}, {"look book", 2.0f}}},
    {"Level3/Animations/book", {{"idle", 1.0f}, {"swipe", 0.666667f}}},
    {"Level3/Animations/clock", {{"animation", 0.833333f}}},
    {"Level3/Animations/notebook", {{"animation", 1.5f}}},
    {"Level3/Animations/doll", {{"heaving", 0.4f}, {"carry", 1.0f}, {"placement", 0.3f}}},
    {"Level3/Animations/rat", {{"heaving", 0.8f}, {"carry", 0.8f}, {"placement", 0.6f}}},
    {"Level3/Animations/umbrella", {{"animation", 1.0f}}},
    {"Level3/Animations/dadizi", {{"idle", 2.0f}, {"singing", 1.5f}}},
    {"Level3/Animations/teapot", {{"idle", 1.0f}, {"pressed", 0.8f}}},
    {"Level3/Animations/bird", {{"idle", 1.0f}, {"pressed", 0.8f}}},
    // The flying object that cannot talk: two skeletons, only one with "pressed".
    {"Level3/Animations/flying_pages", {{"idle", 1.0f}, {"pressed", 0.8f}}},
    {"Level3/Animations/flying_ribbon", {{"idle", 1.0f}}},
    // Level 6: the bag's idle, the letters, the road's traffic and Dadizi.
    {"Level6/Animations/dadizi",
     {{"idle", 2.0f},
      {"talk1", 0.8f},
      {"talk2", 1.0f},
      {"talk3", 1.0f},
      {"look_at_sign", 1.0f},
      {"looking_sign_loop", 1.5f}}},
    {"Level6/Animations/dadizi_head",
     {{"idle", 2.0f},
      {"pressed", 0.8f},
      {"watch nlo", 0.6f},
      {"watch nlo2", 0.6f},
      {"watch nlo3", 0.6f}}},
    {"Level6/Animations/worm", {{"idle", 2.0f}, {"pressed", 0.8f}}},
    {"Level6/Animations/mailman",
     {{"cycling", 0.8f}, {"talk", 1.0f}},
     {{"bone_envelope_dadizi", 60, 40}}},
    {"Level6/Animations/ufo", {{"pressed", 0.8f}, {"idle", 1.5f}}},
    {"Level6/Animations/teapot", {{"talk", 1.0f}, {"fly", 1.2f}}},
    {"Level6/Animations/cup", {{"pressed", 0.8f}, {"idle", 1.2f}}},
    {"Level6/Animations/bag", {{"idle", 2.0f}}},
    {"Level6/Animations/envelope", {{"animation", 0.6f}}},
    {"Level6/Animations/envelope_octopus",
     {{"idle", 1.0f}, {"octopus_out", 0.8f}, {"octopus_idle", 1.2f}}},
    // Level 7: the pictures' "pressed" is their busy time; the machine's
    // "pressed" is waited on before the key appears.
    {"Level7/Animations/dadizi", {{"idle", 2.0f}, {"look_ufo", 1.5f}, {"pressed", 1.0f}}},
    {"Level7/Animations/ufo",
     {{"idle", 1.5f}, {"throwing", 0.8f}, {"throwing_speaks", 1.0f}, {"throwing_idle", 1.5f}}},
    {"Level7/Animations/bee", {{"flying", 0.4f}, {"talk", 0.8f}}},
    {"Level7/Animations/machine", {{"pressed", 2.0f}}},
    {"Level7/Animations/machine_handle", {{"pressed", 0.5f}}},
    {"Level7/Animations/chest", {{"idle_locked", 1.5f}, {"unlock", 1.0f}, {"idle_unlocked", 1.5f}}},
    {"Level7/Animations/question_mark", {{"idle", 1.5f}, {"pressed", 0.6f}}},
    {"Level7/Animations/molecule", {{"idle", 2.0f}, {"pressed", 1.0f}}},
    {"Level7/Animations/saucepan", {{"idle", 2.0f}, {"pressed", 1.0f}}},
    {"Level7/Animations/ogi", {{"idle", 2.0f}, {"pressed", 1.0f}}},
    {"Level7/Animations/sheep", {{"idle", 2.0f}, {"pressed", 1.0f}, {"correct_answer", 1.2f}}},
    {"Level7/Animations/lili", {{"idle", 2.0f}, {"pressed", 1.0f}, {"correct_answer", 1.2f}}},
    {"Level5/Animations/dadizi", {{"idle", 2.0f}, {"pressed", 1.0f}, {"looking numbers", 1.5f}}},
    {"Level5/Animations/numbers", {{"explode", 1.0f}, {"idle", 2.0f}}},
    {"Level5/Animations/clock", {{"idle", 2.0f}, {"ring", 0.5f}}},
    {"Level5/Animations/number_8", {{"idle", 2.0f}}},
    {"Level5/Animations/bee", {{"idle", 1.0f}, {"flying", 0.4f}, {"talk", 0.8f}}},
    {"Level5/Animations/ufo", {{"idle", 1.5f}, {"talk", 0.8f}, {"pressed", 1.0f}}},
    {"Level5/Animations/fairy", {{"idle", 2.0f}, {"magic", 0.8f}, {"talks", 0.6f}}},
    {"Level14/Animations/cookie_button", {{"idle", 1.5f}, {"pressed", 0.5f}}},
    // The menu: its flower sways its head bone, which a decoration rides.
    {"Home/Animations/flower", {{"idle", 2.0f}}},
    {"Home/Animations/button_play", {{"idle", 2.0f}, {"pushed", 0.5f}}},
    {"Home/Animations/button_audiobook", {{"idle", 2.0f}, {"pushed", 0.5f}}},
    {"Home/Animations/button_info", {{"idle", 2.0f}, {"action", 0.8f}}},
    {"Home/Animations/button_exit", {{"idle", 2.0f}, {"pressed", 0.5f}}},
    {"Home/Animations/button_what_else", {{"idle", 2.0f}, {"pushed", 0.5f}}},
    // Level 12: Dadizi throws and spins, the bird chirps.
    {"Level12/Animations/dadizi", {{"idle", 2.0f}, {"pressed", 0.8f}, {"swiped", 1.0f}}},
    {"Level12/Animations/bird", {{"idle", 1.5f}, {"pressed", 0.6f}}},
    // Level 8: the square's flying things, Dadizi, her bag's things, the bird
    // and the witch's bag.
    {"Level8/Animations/rock", {{"idle", 1.0f}, {"pressed", 0.5f}}},
    {"Level8/Animations/stone", {{"idle", 1.0f}, {"pressed", 0.5f}}},
    {"Level8/Animations/toaster", {{"idle", 1.0f}, {"pressed", 0.5f}}},
    {"Level8/Animations/cog", {{"idle", 1.0f}, {"pressed", 0.5f}}},
    {"Level8/Animations/watering_can", {{"idle", 1.0f}, {"pressed", 0.5f}}},
    {"Level8/Animations/mouse", {{"idle", 1.0f}, {"pressed", 0.5f}}},
    {"Level8/Animations/kettle", {{"idle", 1.0f}, {"pressed", 0.5f}}},
    {"Level8/Animations/boot", {{"idle", 1.0f}, {"pressed", 0.5f}}},
    {"Level8/Animations/dadizi",
     {{"idle", 2.0f},
      {"pressed", 1.0f},
      {"bag_comes_out", 1.0f},
      {"idle_bag", 2.0f},
      {"necklace_out", 1.0f},
      {"idle_necklace", 2.0f},
      {"object_out", 1.0f}}},
    {"Level8/Animations/glasses", {{"coming_out", 1.0f}, {"idle", 2.0f}}},
    {"Level8/Animations/bowling_ball", {{"coming_out", 1.0f}, {"idle", 2.0f}}},
    {"Level8/Animations/helmet", {{"coming_out", 1.0f}, {"idle", 2.0f}}},
    {"Level8/Animations/bird", {{"idle", 0.8f}, {"talk_wrong", 0.8f}}},
    {"Level8/Animations/witch_bag", {{"idle", 2.0f}}},
    // Level 9: the enchantment's 1.5 s before the stars, 2 s of stars, 2 s
    // for the broom's new part.
    {"Level9/Animations/dadizi",
     {{"idle", 2.0f},
      {"magic_start", 0.5f},
      {"magic_1", 2.5f},
      {"magic_2", 2.5f},
      {"magic_3", 2.5f},
      {"magic_end", 0.5f}}},
    {"Level9/Animations/broom",
     {{"idle", 2.0f},
      {"seat_appears", 1.0f},
      {"hindsight_appears", 1.0f},
      {"joystick_appears", 1.0f},
      {"idle_2", 2.0f},
      {"idle_3", 2.0f},
      {"idle_complete", 2.0f}}},
    // Level 10: the sky objects, the actions of the found ones, the glasses.
    {"Level10/Animations/sky_object", {{"idle", 2.0f}, {"pressed", 0.6f}}},
    {"Level10/Animations/cat", {{"idle", 2.0f}, {"pressed", 0.6f}}},
    {"Level10/Animations/binocularus", {{"idle", 2.0f}, {"pressed", 0.6f}}},
    {"Level10/Animations/old_man",
     {{"idle", 2.0f}, {"pressed", 0.6f}, {"talk_start", 0.5f}, {"talk", 0.8f}, {"talk_end", 0.5f}}},
    {"Level10/Animations/star_interview",
     {{"idle", 2.0f},
      {"pressed", 0.6f},
      {"interview_start", 0.6f},
      {"reporter_talk", 0.8f},
      {"star_talk", 0.7f},
      {"interview_end", 0.6f}}},
    {"Level10/Animations/glasses",
     {{"idle_0_lenses", 2.0f},
      {"idle_1_lenses", 2.0f},
      {"idle_2_lenses", 2.0f},
      {"idle_3_lenses", 2.0f},
      {"idle_4_lenses", 2.0f},
      {"idle_5_lenses", 2.0f},
      {"idle_6_lenses", 2.0f}}},
    {"Level10/Animations/butterfly", {{"idle", 1.5f}, {"talks", 0.6f}}},
    {"Level10/Animations/bag", {{"idle", 2.0f}}},
    // Level 11: Dadizi throwing, the bird, the hit items' turn and the two booms.
    {"Level11/Animations/dadizi",
     {{"idle", 2.0f}, {"pressed", 0.6f}},
     {{"bone13", 20, 60}}},  // her costume's button, where the balls leave
    {"Level11/Animations/bird", {{"idle", 1.5f}, {"pressed", 0.6f}}},
    {"Level11/Animations/pressable_item", {{"idle", 1.0f}, {"pressed", 0.6f}}},
    {"Level11/Animations/boom_clear", {{"animation", 0.6f, true}}},
    {"Level11/Animations/boom_stone", {{"animation", 0.6f, true}}},
    // Level 13: Dadizi flashes, Santa laughs and opens his sack, the
    // reindeer's nose bone sways with its idle.
    {"Level13/Animations/dadizi", {{"idle", 2.0f}, {"flashes", 0.8f}, {"speaks", 1.0f}}},
    {"Level13/Animations/santa", {{"pressed", 0.8f}, {"pressed_bag", 0.8f}, {"idle", 2.0f}}},
    {"Level13/Animations/reindeer", {{"idle", 1.5f}}, {{"deer_nose", 120, 260}}},
    // The skeletal presents, what flies out of two of them, and the bag.
    {"Level13/Animations/gift_mushrooms", {{"idle", 2.0f}, {"pressed", 0.6f}}},
    {"Level13/Animations/gift_orange", {{"idle", 2.0f}, {"pressed", 0.6f}}},
    {"Level13/Animations/gift_pouch", {{"idle", 2.0f}, {"pressed", 0.6f}}},
    {"Level13/Animations/gift_purple_bird", {{"idle", 2.0f}, {"pressed", 0.6f}, {"pressed_2", 0.6f}}},
    {"Level13/Animations/dragon", {{"idle", 0.8f}}},
    {"Level13/Animations/butterfly", {{"idle", 0.6f}}},
    {"Level13/Animations/witch_bag", {{"idle", 2.0f}}},
};

AnimatorStateSpec Looping(std::string_view name) { return {name, 1.0f, true, {}, {}}; }
AnimatorStateSpec Once(std::string_view name, float duration, std::string_view next,
                       std::string_view endEvent = {}, std::string_view startEvent = {}) {
  return {name, duration, false, next, endEvent, startEvent};
}

const std::vector<AnimatorSpec> kAnimators = {
    {"Level2/Animators/ceil_lamp", "Idle", {Looping("Idle"), Once("CeilLampTouch", 1.0f, "Idle")}},
    {"Level2/Animators/lamp",
     "Off",
     {Looping("Off"), Once("LampOn", 0.5f, "On"), Looping("On"), Once("LampOff", 0.5f, "Off")}},
    {"Level2/Animators/monster", "Idle", {Looping("Idle"), Once("MonsterTouch", 1.0f, "Idle")}},
    // A changed monster turns back into the original at the end of its tap.
    {"Level2/Animators/monster_changed",
     "Idle",
     {Looping("Idle"), Once("MonsterTouch", 1.0f, "Idle", "OnAnimationFinished")}},
    {"Level3/Animators/ceil_lamp", "Idle", {Looping("Idle"), Once("CeilLampTouch", 1.0f, "Idle")}},
    {"Level3/Animators/monster", "Idle", {Looping("Idle"), Once("MonsterTouch", 1.0f, "Idle")}},
    // The settings panel shows its content as it starts to open and hides it once closed.
    {"Settings/Animators/settings_panel",
     "Hidden",
     {Looping("Hidden"), Once("ShowSettings", 0.4f, "Shown", {}, "ShowPanel"), Looping("Shown"),
      Once("HideSettings", 0.3f, "Hidden", "HidePanel")}},
};

const std::vector<FrameAnimationSpec> kFrameAnimations = {
    {"Level3/Animations/star_blink",
     "StarBlinkAnimationb",
     {{"StarBlinkAnimationb", 1.2f, true, 8}}},
};

}  // namespace

const std::vector<SkeletonSpec>& SkeletonSpecs() { return kSkeletons; }
const std::vector<AnimatorSpec>& AnimatorSpecs() { return kAnimators; }
const std::vector<FrameAnimationSpec>& FrameAnimationSpecs() { return kFrameAnimations; }

std::string SkeletonJson(const SkeletonSpec& spec) {
  // A small body: the animations sway it so that a placeholder shows motion.
  std::string j = "{\n  \"bounds\": [-100, 0, 100, 300],\n  \"bones\": [\n";
  j += "    {\"name\": \"root\"},\n";
  j += "    {\"name\": \"body\", \"parent\": \"root\", \"y\": 100},\n";
  j += "    {\"name\": \"head\", \"parent\": \"body\", \"y\": 150}";
  for (const BoneSpec& b : spec.extraBones)
    j += ",\n    {\"name\": " + Quoted(b.name) + ", \"parent\": \"body\", \"x\": " + Number(b.x) +
         ", \"y\": " + Number(b.y) + "}";
  j += "\n  ],\n";
  j += "  \"animations\": {";
  bool first = true;
  for (const AnimationSpec& a : spec.animations) {
    std::string d = Number(a.duration), half = Number(a.duration / 2);
    j += first ? "\n" : ",\n";
    first = false;
    j += "    " + Quoted(a.name) + ": {\"duration\": " + d + ", \"bones\": {";
    j += "\"body\": [{\"time\": 0, \"y\": 0}, {\"time\": " + half + ", \"y\": 6}, {\"time\": " + d +
         ", \"y\": 0}], ";
    j += "\"head\": [{\"time\": 0, \"x\": 0}, {\"time\": " + half + ", \"x\": 4}, {\"time\": " + d +
         ", \"x\": 0}]}";
    if (a.fadesOut)
      j += ", \"opacity\": [{\"time\": " + half + ", \"value\": 1}, {\"time\": " + d +
           ", \"value\": 0}]";
    j += "}";
  }
  return j + "\n  }\n}\n";
}

std::string AnimatorJson(const AnimatorSpec& spec) {
  std::string j = "{\n  \"default\": " + Quoted(spec.defaultState) + ",\n  \"states\": {";
  bool first = true;
  for (const AnimatorStateSpec& s : spec.states) {
    j += first ? "\n" : ",\n";
    first = false;
    j += "    " + Quoted(s.name) + ": {\"duration\": " + Number(s.duration) +
         ", \"loop\": " + (s.loop ? "true" : "false");
    if (!s.next.empty()) j += ", \"next\": " + Quoted(s.next);
    std::string events;
    auto event = [&](float time, std::string_view method) {
      if (method.empty()) return;
      events += (events.empty() ? "" : ", ");
      events += "{\"time\": " + Number(time) + ", \"method\": " + Quoted(method) + "}";
    };
    event(0, s.startEvent);
    event(s.duration, s.endEvent);
    if (!events.empty()) j += ", \"events\": [" + events + "]";
    j += "}";
  }
  return j + "\n  }\n}\n";
}

std::string FrameAnimationJson(const FrameAnimationSpec& spec) {
  std::string j = "{\n  \"default\": " + Quoted(spec.defaultClip) + ",\n  \"clips\": {";
  bool first = true;
  for (const FrameClipSpec& c : spec.clips) {
    j += first ? "\n" : ",\n";
    first = false;
    j += "    " + Quoted(c.name) + ": {\"duration\": " + Number(c.duration) +
         ", \"loop\": " + (c.loop ? "true" : "false") +
         ", \"frames\": " + std::to_string(c.frames) + "}";
  }
  return j + "\n  }\n}\n";
}

std::vector<DataFile> AnimationDataFiles() {
  std::vector<DataFile> files;
  for (const auto& s : kSkeletons) files.push_back({std::string(s.path), SkeletonJson(s)});
  for (const auto& a : kAnimators) files.push_back({std::string(a.path), AnimatorJson(a)});
  for (const auto& f : kFrameAnimations)
    files.push_back({std::string(f.path), FrameAnimationJson(f)});
  return files;
}

}  // namespace pb::contentgen
