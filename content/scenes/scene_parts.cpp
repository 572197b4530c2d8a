#include "content/scenes/scene_parts.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {

SpriteRenderer* PlaceSprite(Engine& e, const std::string& name, const char* path, Vector2 at,
                            Vector2 size, int order, GameObject* parent) {
  GameObject* o = e.CreateObject(name, parent);
  o->transform().SetPosition(at);
  auto* s = o->AddComponent<SpriteRenderer>();
  s->SetSprite(path);
  s->size = size;
  s->sortingOrder = order;
  return s;
}

SkeletonAnimation* AddSkeleton(GameObject* o, const char* data, const char* animation, int order) {
  o->AddComponent<MeshRenderer>()->sortingOrder = order;
  auto* s = o->AddComponent<SkeletonAnimation>();
  s->skeletonDataPath = data;
  s->animationName = animation;
  s->loop = true;
  return s;
}

TextBubbleHandler* Bubble(Engine& e, GameObject* owner, GameObject* canvas, Vector3 offset) {
  GameObject* holder = e.CreateObject(owner->name + "Bubble", canvas);
  GameObject* bubble = e.CreateObject("Bubble", holder);
  auto* image = bubble->AddComponent<Image>();
  image->SetSprite("Common/Images/text_bubble");
  image->rectTransform()->SetSize({520, 220});
  image->raycastTarget = false;
  GameObject* label = e.CreateObject("Text", bubble);
  auto* text = label->AddComponent<Text>();
  text->fontSize = 36;
  text->alignment = TextAnchor::MiddleCenter;
  text->SetColor({0.1f, 0.1f, 0.1f, 1});
  text->raycastTarget = false;
  text->rectTransform()->SetSize({480, 200});
  auto* handler = owner->AddComponent<TextBubbleHandler>();
  handler->holderBubble = holder;
  handler->bubble = bubble;
  handler->bubbleText = text;
  handler->followObject = true;
  handler->textBubbleOffset = offset;
  holder->SetActive(false);  // shown by the talk that fills it
  return handler;
}

}  // namespace pb
