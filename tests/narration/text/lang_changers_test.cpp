/*
 * Covers the components that swap pictures and skeletons when the language changes. A switch is
 * made by storing the language index and raising the settings event; the changers also pick up the
 * stored index on the first engine step, without an event. Each changer holds a list indexed by
 * language, and an entry that is null or out of range leaves the present asset in place with a log
 * line. For skeletons the swap must also carry the running animation state over to the new data,
 * which the second fixture checks track by track.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/scene/persisted_settings.h"
#include "framework/scene/settings_store.h"
#include "narration/text/animation_lang_changer.h"
#include "narration/text/sprite_lang_changers.h"
#include "tests/engine/core/test_support.h"

namespace pb {
namespace {

// Only the path is filled in, since the tests tell sprites apart by the renderer's spritePath().
std::shared_ptr<const Sprite> MakeSprite(std::string path) {
  auto s = std::make_shared<Sprite>();
  s->path = std::move(path);
  return s;
}

// Builds a one-bone skeleton whose name comes back as the data's path, so a test can see which
// language is in use. With withWave false the "wave" animation is left out, which gives two
// languages with different animation sets. The durations matter to the track time checks: idle
// 3.0, blink 0.5, jump 1.0, wave 0.8.
SkeletonDataAsset MakeSkeleton(const char* name, bool withWave = true) {
  std::string json = R"({"bones": [{"name": "root"}], "animations": {)"
                     R"("idle": {"duration": 3.0}, "blink": {"duration": 0.5},)"
                     R"("jump": {"duration": 1.0})";
  if (withWave) json += R"(, "wave": {"duration": 0.8})";
  json += "}}";
  return ParseSkeletonData(json, name);
}

class LangChangerTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;
  // The index is stored before the event is raised, so a listener sees the new language whether it
  // uses the event's argument or reads the setting.
  void SwitchLang(int index) {
    SettingsStore::PrefsSetInt(SettingsStore::kLangKey, index);
    PersistedSettings::OnEventUpdateLang.Raise(index);
  }

  // Declared before the engine so that it is constructed first and destroyed last; the engine's
  // objects are torn down while the platform still exists.
  ScopedHeadlessPlatform platform;
  Engine engine;
};

TEST_F(LangChangerTest, SpritesFollowTheLanguageFromTheFirstFrameEvenWhileInactive) {
  // Stored without raising the event, so the Bulgarian pictures seen after the first step can only
  // come from the changers reading the setting themselves.
  SettingsStore::PrefsSetInt(SettingsStore::kLangKey, 1);
  SpriteRenderer* sprite = nullptr;
  Image* image = nullptr;
  {
    Engine::BuildScope scope(engine);
    auto* a = engine.CreateObject("Sign");
    sprite = a->AddComponent<SpriteRenderer>();
    auto* sc = a->AddComponent<SpriteLangChanger>();
    // A new changer already has one slot for each of the two languages, before anything is
    // assigned.
    EXPECT_EQ(sc->data.size(), 2u);
    sc->data = {MakeSprite("sign_en"), MakeSprite("sign_bg")};
    auto* b = engine.CreateObject("Title");
    image = b->AddComponent<Image>();
    b->AddComponent<ImageLangChanger>()->data = {MakeSprite("title_en"), MakeSprite("title_bg")};
  }
  engine.Step(kFrame);
  EXPECT_EQ(sprite->spritePath(), "sign_bg");
  EXPECT_EQ(image->spritePath(), "title_bg");

  // The sign is hidden before the switch, and no step follows it. The new picture must therefore
  // be set while the event is being raised, and on an inactive object too; otherwise the sign
  // would reappear in the old language.
  sprite->gameObject()->SetActive(false);
  SwitchLang(0);
  EXPECT_EQ(sprite->spritePath(), "sign_en");
  EXPECT_EQ(image->spritePath(), "title_en");
}

TEST_F(LangChangerTest, EmptyEntryAndBadIndexKeepTheCurrentPictureWithALogLine) {
  test::LogCapture log;
  SpriteRenderer* sprite = nullptr;
  SpriteLangChanger* changer = nullptr;
  {
    Engine::BuildScope scope(engine);
    auto* a = engine.CreateObject("Sign");
    sprite = a->AddComponent<SpriteRenderer>();
    changer = a->AddComponent<SpriteLangChanger>();
    // Index 0 has a picture and index 1 is null, so the first step succeeds and the switch to 1
    // meets the empty entry.
    changer->data = {MakeSprite("sign_en"), nullptr};
  }
  engine.Step(kFrame);
  EXPECT_EQ(sprite->spritePath(), "sign_en");
  SwitchLang(1);
  EXPECT_EQ(sprite->spritePath(), "sign_en");
  EXPECT_TRUE(log.Contains("is empty"));
  // Called directly, which leaves the stored index alone. The list has two entries, so 0 and 1 are
  // the valid indices; 5 is past the end and -1 checks the lower bound.
  changer->OnUpdateLang(5);
  changer->OnUpdateLang(-1);
  EXPECT_EQ(sprite->spritePath(), "sign_en");
  EXPECT_TRUE(log.Contains("no entry for language index 5"));
  EXPECT_TRUE(log.Contains("no entry for language index -1"));
}

class AnimationLangChangerTest : public LangChangerTest {
 protected:
  // Puts English data on the animation first and gives the changer its own English and Bulgarian
  // entries. The caller chooses the Bulgarian data, so each test decides how far the two languages
  // match. A step must follow before tracks are set, so that the first application of the language
  // is over.
  void Build(SkeletonDataAsset bg) {
    Engine::BuildScope scope(engine);
    auto* o = engine.CreateObject("Lubka");
    o->AddComponent<MeshRenderer>();
    anim = o->AddComponent<SkeletonAnimation>();
    anim->SetSkeletonData(MakeSkeleton("en"));
    changer = o->AddComponent<AnimationLangChanger>();
    changer->data = {MakeSkeleton("en"), std::move(bg)};
  }
  SkeletonAnimation* anim = nullptr;
  AnimationLangChanger* changer = nullptr;
};

TEST_F(AnimationLangChangerTest, SwapKeepsTracksTimesLoopsDelaysAndTimeScale) {
  Build(MakeSkeleton("bg"));
  engine.Step(kFrame);  // applies English: nothing playing yet
  anim->timeScale = 0.5f;
  anim->loop = true;
  AnimationState* state = anim->state();
  // Track 0 gets a playing entry with two queued behind it, track 2 a single one-shot, and track 1
  // stays unused. This covers the queue order as well as a gap between tracks.
  state->SetAnimation(0, "idle", true);
  state->AddAnimation(0, "blink", false, 4.0f);
  state->AddAnimation(0, "wave", true, 0.7f);
  state->SetAnimation(2, "jump", false);
  state->GetCurrent(0)->trackTime = 2.3f;
  state->GetCurrent(2)->trackTime = 1.7f;  // a one-shot past its end

  SwitchLang(1);
  ASSERT_EQ(anim->skeletonData()->path, "bg");
  EXPECT_FLOAT_EQ(anim->timeScale, 0.5f);
  EXPECT_TRUE(anim->loop);
  // The state is fetched again after the swap instead of using the pointer and entries taken
  // before it.
  state = anim->state();
  TrackEntry* idle = state->GetCurrent(0);
  ASSERT_TRUE(idle);
  EXPECT_EQ(idle->animationName(), "idle");
  EXPECT_TRUE(idle->loop);
  // 2.3 lies within idle's 3.0 seconds, so the position is carried over unchanged and the loop
  // does not restart.
  EXPECT_FLOAT_EQ(idle->trackTime, 2.3f);
  ASSERT_TRUE(idle->next());
  EXPECT_EQ(idle->next()->animationName(), "blink");
  EXPECT_FALSE(idle->next()->loop);
  EXPECT_FLOAT_EQ(idle->next()->delay, 4.0f);
  ASSERT_TRUE(idle->next()->next());
  EXPECT_EQ(idle->next()->next()->animationName(), "wave");
  EXPECT_TRUE(idle->next()->next()->loop);
  EXPECT_FLOAT_EQ(idle->next()->next()->delay, 0.7f);
  // The queue ends after idle, blink and wave; nothing is added or doubled by the copy.
  EXPECT_FALSE(idle->next()->next()->next());

  // The unused track must stay empty, and track 2 must keep its number instead of moving down into
  // the gap.
  EXPECT_FALSE(state->GetCurrent(1));
  TrackEntry* jump = state->GetCurrent(2);
  ASSERT_TRUE(jump);
  EXPECT_EQ(jump->animationName(), "jump");
  EXPECT_FALSE(jump->loop);
  // The one-shot stood at 1.7 with a duration of 1.0, so it is carried over as 1.0 and rests on
  // its last pose.
  EXPECT_FLOAT_EQ(jump->trackTime, 1.0f);  // its end, not beyond
}

TEST_F(AnimationLangChangerTest, NamesMissingFromTheNewDataAreSkippedAndAnEmptyEntryKeepsTheData) {
  test::LogCapture log;
  // The Bulgarian skeleton lacks "wave", which is what track 0 will be playing at the switch.
  Build(MakeSkeleton("bg", /*withWave=*/false));
  engine.Step(kFrame);
  AnimationState* state = anim->state();
  state->SetAnimation(0, "wave", true);
  state->AddAnimation(0, "idle", true, 0.5f);
  state->SetAnimation(1, "blink", false);

  SwitchLang(1);
  EXPECT_TRUE(log.Contains("no animation \"wave\""));
  // Wave is dropped and logged, and the queued idle moves up to be the current entry, so the track
  // does not fall silent. Track 1 is handled on its own: blink exists in both skeletons and simply
  // goes on.
  TrackEntry* first = anim->state()->GetCurrent(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->animationName(), "idle");  // what would have played next
  EXPECT_TRUE(first->loop);
  ASSERT_TRUE(anim->state()->GetCurrent(1));
  EXPECT_EQ(anim->state()->GetCurrent(1)->animationName(), "blink");

  // Emptying the English entry makes the switch back to index 0 find nothing. The Bulgarian
  // skeleton and its running tracks must then stay as they are.
  changer->data[0] = nullptr;
  SwitchLang(0);
  EXPECT_EQ(anim->skeletonData()->path, "bg");
  EXPECT_EQ(anim->state()->GetCurrent(0)->animationName(), "idle");
  EXPECT_TRUE(log.Contains("is empty"));
}

}  // namespace
}  // namespace pb
