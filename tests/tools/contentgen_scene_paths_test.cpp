#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/frame_animation.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "framework/ui/skeleton_bone_to_transform.h"
#include "frontend/home/home_object_on_flower.h"
#include "levels/level06/level6_mailman.h"
#include "levels/level10/level10_glasses.h"
#include "levels/level11/level11_dadizi.h"
#include "levels/level13/level13_santa.h"
#include "tests/levels/loaded_scene_fixture.h"
#include "tools/contentgen/anim_data.h"

namespace pb {
namespace {

// A path a scene names that the generator does not write turns its actor
// into a bare label: every skeleton, animator and frame animation of every
// registered scene is one the placeholder pack has.
class SceneAnimationPathsTest : public test::LoadedSceneTest {};

TEST_F(SceneAnimationPathsTest, EveryPathAScenesNamesIsGenerated) {
  std::set<std::string> generated;
  for (const auto& file : contentgen::AnimationDataFiles()) generated.insert(file.path);
  auto expectGenerated = [&](const std::string& path, const std::string& object) {
    if (path.empty()) return;
    EXPECT_TRUE(generated.count(path)) << "'" << object << "' names \"" << path << "\"";
  };

  const auto scenes = SceneRegistry::SceneNames();
  ASSERT_FALSE(scenes.empty());
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    if (!Load(scene)) continue;
    for (auto* c : engine.FindObjectsOfType<SkeletonAnimation>(true))
      expectGenerated(c->skeletonDataPath, c->gameObject()->name);
    for (auto* c : engine.FindObjectsOfType<Animator>(true))
      expectGenerated(c->controllerPath, c->gameObject()->name);
    for (auto* c : engine.FindObjectsOfType<FrameAnimation>(true))
      expectGenerated(c->clipsPath, c->gameObject()->name);
  }
}

std::map<std::string, SkeletonDataAsset> GeneratedSkeletons() {
  std::map<std::string, SkeletonDataAsset> generated;
  for (const auto& spec : contentgen::SkeletonSpecs())
    generated[std::string(spec.path)] =
        ParseSkeletonData(contentgen::SkeletonJson(spec), spec.path);
  return generated;
}

// A bone the scene code asks a skeleton for by name, and the skeleton.
struct BoneAsk {
  SkeletonAnimation* skeleton;
  std::string bone;
  std::string asker;
};

template <class Asker, class Ask>
void CollectAsks(Engine& engine, std::vector<BoneAsk>& into, Ask ask) {
  for (Asker* a : engine.FindObjectsOfType<Asker>(true)) {
    auto [skeleton, bone] = ask(*a);
    into.push_back({skeleton, bone, a->gameObject()->name});
  }
}

std::vector<BoneAsk> BoneAsks(Engine& engine) {
  std::vector<BoneAsk> asks;
  CollectAsks<Level6Mailman>(engine, asks, [](Level6Mailman& m) {
    return std::pair{m.GetComponent<SkeletonAnimation>(), std::string(m.kBasketBoneName)};
  });
  CollectAsks<Level11Dadizi>(engine, asks, [](Level11Dadizi& d) {
    return std::pair{d.GetComponent<SkeletonAnimation>(), std::string(d.kButtonBone)};
  });
  CollectAsks<Level13DeerNose>(engine, asks, [](Level13DeerNose& n) {
    return std::pair{n.deerSkeletonAnimation.get(), std::string(n.kNoseBone)};
  });
  CollectAsks<HomeObjectOnFlower>(engine, asks, [](HomeObjectOnFlower& f) {
    return std::pair{f.flower ? f.flower->GetComponent<SkeletonAnimation>() : nullptr, f.boneName};
  });
  CollectAsks<SkeletonBoneToTransform>(engine, asks, [](SkeletonBoneToTransform& b) {
    return std::pair{b.skeleton.get(), b.skeletonBoneName};
  });
  return asks;
}

// Without the bone the actor falls back to its own position: Dadizi's balls
// leave from her feet, the reindeer's nose sits at its origin.
TEST_F(SceneAnimationPathsTest, EveryBoneASceneAsksForIsInItsGeneratedSkeleton) {
  const auto generated = GeneratedSkeletons();

  int asked = 0;
  for (const std::string& scene : SceneRegistry::SceneNames()) {
    SCOPED_TRACE(scene);
    if (!Load(scene)) continue;
    for (const BoneAsk& ask : BoneAsks(engine)) {
      ++asked;
      ASSERT_NE(ask.skeleton, nullptr) << "'" << ask.asker << "' has no skeleton";
      auto data = generated.find(ask.skeleton->skeletonDataPath);
      ASSERT_NE(data, generated.end()) << ask.skeleton->skeletonDataPath;
      ASSERT_TRUE(data->second);
      EXPECT_GE(data->second->FindBone(ask.bone), 0)
          << "'" << ask.asker << "' asks \"" << ask.skeleton->skeletonDataPath << "\" for bone \""
          << ask.bone << "\"";
    }
  }
  EXPECT_GE(asked, 4) << "the mailman, Dadizi, the reindeer's nose and the flower's decorations";
}

// A skeletal actor is tapped where its collider lies: its placeholder box
// must be drawn over most of it, or the child taps at nothing or at a
// picture that does not answer.
TEST_F(SceneAnimationPathsTest, EverySkeletalActorIsDrawnOverItsCollider) {
  const auto generated = GeneratedSkeletons();
  int checked = 0;
  for (const std::string& scene : SceneRegistry::SceneNames()) {
    SCOPED_TRACE(scene);
    if (!Load(scene)) continue;
    for (auto* s : engine.FindObjectsOfType<SkeletonAnimation>(true)) {
      auto* box = s->GetComponent<BoxCollider2D>();
      auto data = generated.find(s->skeletonDataPath);
      if (!box || data == generated.end() || !data->second || !data->second->bounds) continue;
      ++checked;
      // In the actor's own space: a thrown stone, shrunk to nothing until it
      // flies, counts as much as one standing in view.
      const Rect r = *data->second->bounds;
      const Vector2 lo = box->offset - box->size * 0.5f, hi = box->offset + box->size * 0.5f;
      const float w = std::min(hi.x, r.x + r.width) - std::max(lo.x, r.x);
      const float h = std::min(hi.y, r.y + r.height) - std::max(lo.y, r.y);
      const float covered = std::max(w, 0.0f) * std::max(h, 0.0f);
      // Most of the collider is drawn, and most of the picture is tappable,
      // unless part of it answers through a child's collider (Lubka's body).
      const bool tappedByParts =
          s->gameObject()->GetComponentsInChildren<BoxCollider2D>(true).size() > 1;
      EXPECT_TRUE(covered >= box->size.x * box->size.y / 2 &&
                  (tappedByParts || covered >= r.width * r.height / 2))
          << "'" << s->gameObject()->name << "' (" << s->skeletonDataPath << ") drawn " << r.x
          << "," << r.y << " to " << r.x + r.width << "," << r.y + r.height << ", collider " << lo.x
          << "," << lo.y << " to " << hi.x << "," << hi.y;
    }
  }
  EXPECT_GT(checked, 50);
}

// The child watches each found lens land in the glasses: every slot lies
// inside the glasses' box, and the box inside the view.
TEST_F(SceneAnimationPathsTest, TheGlassesShowEveryLensSlotInView) {
  const auto generated = GeneratedSkeletons();
  ASSERT_TRUE(Load("Level10"));
  auto glasses = engine.FindObjectsOfType<Level10Glasses>(true);
  ASSERT_EQ(glasses.size(), 1u);
  auto* skeleton = glasses[0]->GetComponent<SkeletonAnimation>();
  ASSERT_NE(skeleton, nullptr);
  auto data = generated.find(skeleton->skeletonDataPath);
  ASSERT_NE(data, generated.end());
  ASSERT_TRUE(data->second && data->second->bounds);
  const Rect box = *data->second->bounds;
  const Vector3 at = glasses[0]->transform().position();
  const Rect view = Camera::main(engine)->worldRect();
  EXPECT_GE(at.y + box.y, view.y);
  EXPECT_LE(at.y + box.y + box.height, view.y + view.height);
  for (const Vector3& slot : glasses[0]->lensesLocalPositions) {
    EXPECT_TRUE(box.Contains(slot.xy())) << slot.x << ", " << slot.y;
  }
}

}  // namespace
}  // namespace pb
