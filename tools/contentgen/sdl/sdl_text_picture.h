#pragma once
#include "tools/contentgen/text_pictures.h"

namespace pb::contentgen {

// Draws a text picture with the game's stand-in font (the content's font when
// it has one, else the system font the window uses): dark words centred on a
// light card, wrapped and shrunk until they fit. Nothing when no font exists.
TextPictureRenderer SdlTextPictureRenderer();

}  // namespace pb::contentgen
