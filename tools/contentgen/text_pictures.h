#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace pb::contentgen {

// A picture of text the scenes show per language (the navigation question,
// the settings' labels), with a short wording of ours, at the size the scene
// data gives it.
struct TextPictureSpec {
  std::string path;  // resource path; the file is "<path>.png"
  std::string text;
  int width, height;
};

std::vector<TextPictureSpec> TextPictureSpecs();

// Writes one text picture to `file`; false with a reason in `error`.
using TextPictureRenderer = std::function<bool(
    const TextPictureSpec& spec, const std::filesystem::path& file, std::string& error)>;

}  // namespace pb::contentgen
