/*
 * Looks up texts by plain int, checking HasTextFor first because GetTextFor throws for an id
 * without a text.
 */
#include "narration/text/scene_text_lookup.h"

#include "framework/scene/scene_texts.h"
#include "narration/text/lang_manager.h"

namespace pb {

void InstallSceneTextLookup() {
  SceneTexts::SetLookup([](int id) -> std::optional<std::string> {
    auto text = TextID(id);
    if (!LangManager::HasTextFor(text)) return std::nullopt;
    return LangManager::GetTextFor(text);
  });
}

}  // namespace pb
