#include "platform/text/font_library.hpp"

#include <algorithm>
#include <span>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/text/markup.hpp"

namespace lanchuan {
namespace {

struct StandIn {
  const char* pattern;
  double weight;
};

constexpr StandIn kai{"LXGW WenKai:weight=80:lang=zh-cn", 0.01};
constexpr StandIn bold_kai{"LXGW WenKai:weight=200:lang=zh-cn", 0.006};
constexpr StandIn song{"AR PL UMing CN:lang=zh-cn", 0.024};
constexpr StandIn brush{"AR PL UKai CN:lang=zh-cn", 0.024};
// Drawn for cells half an em wide, which the Chinese fonts' own letters are not.
constexpr StandIn mono{"LXGW WenKai Mono:weight=80:spacing=100", 0.01};
constexpr StandIn bold_mono{"LXGW WenKai Mono:weight=200:spacing=100", 0.004};

struct FaceStandIns {
  std::string_view name;
  StandIn chinese, stops, latin;
};

// The first also serves a face that has no row.
constexpr FaceStandIns faces[] = {
    {"楷体", kai, kai, mono},
    {"宋体", song, kai, mono},
    {"隶书", bold_kai, bold_kai, bold_mono},
    {"行书", brush, bold_kai, bold_mono},
};

// The Arphic fonts float some of these in the middle of the line, and leave a gap in a long dash.
constexpr std::u32string_view stops = U"，。、；：！？—";

const StandIn& stand_in_for(std::string_view face_name, char32_t code) {
  const FaceStandIns* face = std::ranges::find(faces, face_name, &FaceStandIns::name);
  if (face == std::end(faces)) face = faces;
  if (is_half_width(code)) return face->latin;
  return stops.find(code) != stops.npos ? face->stops : face->chinese;
}

bool draws(FT_Face face, char32_t code) { return face && FT_Get_Char_Index(face, code) != 0; }

// FreeType would map the whole file, and every page that a glyph touched would count against the
// game's memory for as long as it runs: the Chinese fonts are tens of megabytes. Read through a
// stream, only the tables that it keeps and the glyph being drawn are in memory.
unsigned long read_font(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                        unsigned long count) {
  const int file = static_cast<int>(stream->descriptor.value);
  // A seek alone (count 0) must answer 0 for success.
  if (count == 0) return offset <= stream->size ? 0 : 1;
  unsigned long done = 0;
  while (done < count) {
    const ssize_t got = pread(file, buffer + done, count - done, static_cast<off_t>(offset + done));
    if (got <= 0) break;
    done += static_cast<unsigned long>(got);
  }
  return done;
}

// FreeType closes the stream with the face, or at once when the face cannot be opened.
void close_font(FT_Stream stream) {
  close(static_cast<int>(stream->descriptor.value));
  delete stream;
}

FT_Error open_streamed(FT_Library freetype, const std::string& path, int index, FT_Face* face) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (file < 0 || fstat(file, &status) != 0 || status.st_size <= 0) {
    if (file >= 0) close(file);
    return FT_Err_Cannot_Open_Resource;
  }
  auto* stream = new FT_StreamRec{};
  stream->size = static_cast<unsigned long>(status.st_size);
  stream->descriptor.value = file;
  stream->read = read_font;
  stream->close = close_font;
  FT_Open_Args arguments{};
  arguments.flags = FT_OPEN_STREAM;
  arguments.stream = stream;
  return FT_Open_Face(freetype, &arguments, index, face);
}

}  // namespace

FontLibrary::FontLibrary() : config_(FcInitLoadConfigAndFonts()) {
  FT_Library freetype = nullptr;
  if (FT_Init_FreeType(&freetype) == 0) freetype_.reset(freetype);
}

std::optional<OpenFont> FontLibrary::font_for(char32_t code, std::string_view face_name,
                                              const std::optional<std::filesystem::path>& file) {
  if (const FT_Face own = file ? open(*file, 0) : nullptr; draws(own, code)) return OpenFont{own};
  const StandIn& stand_in = stand_in_for(face_name, code);
  const FT_Face face = installed(stand_in.pattern, code);
  if (!face) return std::nullopt;
  return OpenFont{face, stand_in.weight};
}

FT_Face FontLibrary::open(const std::string& path, int index) {
  const auto [entry, is_new] = faces_.try_emplace({path, index}, nullptr);
  FT_Face face = nullptr;
  if (is_new && freetype_ && open_streamed(freetype_.get(), path, index, &face) == 0) {
    if (FT_IS_SCALABLE(face) && !FT_HAS_COLOR(face)) entry->second = face;
  }
  return entry->second;
}

FT_Face FontLibrary::installed(const std::string& pattern, char32_t code) {
  if (!config_) return nullptr;
  auto& fonts = candidates_[pattern];
  if (!fonts) {
    const Owned<FcPattern, FcPatternDestroy> wanted(
        FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
    FcConfigSubstitute(config_.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    fonts.reset(FcFontSort(config_.get(), wanted.get(), FcFalse, nullptr, &result));
  }
  if (!fonts) return nullptr;
  for (const FcPattern* font : std::span(fonts->fonts, fonts->nfont)) {
    FcCharSet* characters = nullptr;
    FcChar8* path = nullptr;
    int index = 0;
    FcPatternGetCharSet(font, FC_CHARSET, 0, &characters);
    FcPatternGetString(font, FC_FILE, 0, &path);
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    if (!characters || !path || !FcCharSetHasChar(characters, code)) continue;
    const FT_Face face = open(reinterpret_cast<const char*>(path), index);
    if (draws(face, code)) return face;
  }
  return nullptr;
}

}  // namespace lanchuan
