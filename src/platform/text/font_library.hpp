// The fonts of this machine: finds the one that draws a character, and keeps it open.
// Only the text engine's own sources include this.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace lanchuan {

struct OpenFont {
  FT_Face face = nullptr;
  double weight = 0;  // what to add to its strokes, in ems
};

class FontLibrary {
 public:
  FontLibrary();

  // From the file if there is one, else from the installed stand-in for the face of that name,
  // else from any font. Nothing if no font has the character.
  std::optional<OpenFont> font_for(char32_t code, std::string_view face_name,
                                   const std::optional<std::filesystem::path>& file);

 private:
  template <auto destroy>
  struct Destroyer {
    void operator()(auto* object) const { destroy(object); }
  };
  template <class T, auto destroy>
  using Owned = std::unique_ptr<T, Destroyer<destroy>>;

  // Null if the file is no scalable font.
  FT_Face open(const std::string& path, int index);
  // The installed font nearest to a Fontconfig pattern among those that have the character.
  FT_Face installed(const std::string& pattern, char32_t code);

  Owned<FT_LibraryRec_, FT_Done_FreeType> freetype_;
  Owned<FcConfig, FcConfigDestroy> config_;
  std::map<std::string, Owned<FcFontSet, FcFontSetDestroy>> candidates_;
  std::map<std::pair<std::string, int>, FT_Face> faces_;  // they go with `freetype_`
};

}  // namespace lanchuan
