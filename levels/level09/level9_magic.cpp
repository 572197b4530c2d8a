/*
 * Sends out rounds of stars that fly along paths blended between neighbouring guide paths. Awake
 * reads the guides and cuts them to equal length; StartMagic then starts a routine that launches a
 * round, waits and repeats while effectRunning holds. Each star comes from the pool or is built
 * new, flies and fades by tweens, and goes back to the pool when its path is done.
 */
#include "levels/level09/level9_magic.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_path.h"
#include "levels/level09/star_particle.h"

namespace pb {
namespace {

constexpr const char* kStarSprites[] = {"Common/Images/star1", "Common/Images/star2",
                                        "Common/Images/star3"};
// The placeholder's size when a star's picture is missing.
constexpr Vector2 kStarSize{120, 120};
constexpr const char* kCompletePathMethod = "OnStarCompletePath";

}  // namespace

void Level9Magic::Describe(ClassBuilder<Level9Magic>& c) {
  c.routine("LaunchParticles", &Level9Magic::LaunchParticles)
      .method(kCompletePathMethod, &Level9Magic::OnStarCompletePath);
}

void Level9Magic::Awake() {
  _random = Random::NewGenerator();
  // Read now, not in the frame the first stars are made.
  for (const char* sprite : kStarSprites) Sprites::Load(sprite);
  // The order of the TweenPath components counts: stars fly only between guides that follow each
  // other in this list.
  for (TweenPath* p : gameObject()->GetComponents<TweenPath>()) _paths.push_back(p->nodes);
  if (_paths.size() < 2) {
    Log::Error("[Level9Magic] \"" + gameObject()->name + "\" has " +
               std::to_string(_paths.size()) + " guide paths, two are needed: no stars fly.");
    // With the list empty LaunchStar returns at once, so StartMagic can still be called.
    _paths.clear();
    return;
  }
  // Blending pairs the guides node by node, so all are cut to the shortest: with 5 and 7 nodes,
  // the second loses its last two.
  size_t nodes = _paths.front().size();
  for (const auto& p : _paths) nodes = std::min(nodes, p.size());
  bool unequal = false;
  for (auto& p : _paths) {
    unequal = unequal || p.size() != nodes;
    p.resize(nodes);
  }
  if (unequal)
    Log::Warning("[Level9Magic] \"" + gameObject()->name +
                 "\" has guide paths of unequal node counts; the stars use the first " +
                 std::to_string(nodes) + ".");
}

void Level9Magic::StartMagic() {
  effectRunning = true;
  // Stopping first keeps a second StartMagic from running two launch loops side by side.
  StopRoutine("LaunchParticles");
  StartRoutine("LaunchParticles");
}

Routine Level9Magic::LaunchParticles() {
  for (;;) {
    // Read once per round: clearing the flag ends the loop after the current wait, and stars
    // already in the air finish their flight.
    if (!effectRunning) co_return;
    for (int i = 0; i < kStarsPerRound; ++i) LaunchStar(float(_random.NextDouble()));
    co_await wait(kRoundSeconds);
  }
}

StarParticle* Level9Magic::TakeStar() {
  // Entries whose object is gone or has no StarParticle are dropped on the way to the first usable
  // one.
  while (!starsPool.empty()) {
    GameObject* star = starsPool.front().get();
    starsPool.pop_front();
    if (auto* particle = star ? star->GetComponent<StarParticle>() : nullptr) return particle;
  }
  GameObject* star = engine().CreateObject("Star", starsHolder.get());
  star->transform().SetLocalScale({kStarScale, kStarScale, kStarScale});
  auto* sprite = star->AddComponent<SpriteRenderer>();
  // Picked only at creation, so a star from the pool keeps its picture.
  sprite->SetSprite(kStarSprites[_random.Next(0, 3)]);
  sprite->size = kStarSize;
  sprite->sortingLayerName = "Sky";
  sprite->sortingOrder = kStarOrder;
  if (sprite->showsPlaceholder() && !_reportedMissingSprite) {
    _reportedMissingSprite = true;
    Log::Warning("sprite was not loaded!");
  }
  auto* particle = star->AddComponent<StarParticle>();
  particle->Init(trailStartColor, trailEndColor);
  ++_starsCreated;
  return particle;
}

void Level9Magic::LaunchStar(float t) {
  // Also keeps size() - 2 below from wrapping round, as the sizes are unsigned.
  if (_paths.size() < 2 || _paths.front().empty()) return;
  StarParticle* particle = TakeStar();
  GameObject* star = particle->gameObject();
  // A pooled star ended its last flight faded out, so its opacity and trail are reset before it
  // flies again.
  FadeTo(star, 1);
  particle->ResetTrail();
  // The whole part of span picks the pair and the rest is the blend. With 3 guides, t = 0.75 gives
  // span 1.5: guides 1 and 2, blend 0.5. At t = 1 span is 2, but i is held to 1, so the blend is 1
  // and the star flies on the last guide.
  const float span = float(_paths.size() - 1) * std::clamp(t, 0.0f, 1.0f);
  const size_t i = std::min(size_t(span), _paths.size() - 2);
  particle->SetPathBetweenPaths(_paths[i], _paths[i + 1], span - float(i));
  tween::moveAlongPath(star, particle->path)
      .time(kFlightSeconds)
      .ease(Ease::Linear)
      .fromCurrentPosition(false)
      .onComplete(gameObject(), kCompletePathMethod, star)
      .start();
  // The fade begins 0.3 s before the flight ends.
  tween::fadeTo(star, 0)
      .time(kFadeSeconds)
      .delay(kFlightSeconds - 0.3f)
      .ease(Ease::Linear)
      .start();
}

void Level9Magic::OnStarCompletePath(GameObject* star) {
  // Only here does a star return to the pool, so one still in flight cannot be taken for another
  // launch.
  if (star) starsPool.emplace_back(star);
}

void Level9Magic::FadeTo(GameObject* star, float alpha) {
  // The star's own picture: its trail is a child.
  if (auto* body = star ? star->GetComponent<Renderer>() : nullptr) body->SetOpacity(alpha);
}

}  // namespace pb
