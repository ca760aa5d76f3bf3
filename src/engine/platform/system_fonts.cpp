/*
 * Opens the typeface through FreeType with its own file reader, measures characters and draws them
 * into bitmaps. Faces keeps one cell for each place in the collections and each weight; get fills
 * a cell on first use, and advance, has and render all go through it. render sets the size on the
 * shared face each time, and nothing here locks, so calls must not overlap.
 */
#include "engine/platform/system_fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <unordered_map>

namespace qv {
namespace {

constexpr const char* kFolders[] = {"/usr/share/fonts/opentype/noto/", "/usr/share/fonts/noto-cjk/",
                                    "/usr/share/fonts/google-noto-sans-cjk-fonts/"};
constexpr const char* kFiles[] = {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"};
// Each language's place in those collections, in the order of Language. English shares the Japanese face.
constexpr int kFaceOf[] = {1, 0, 0, 2, 3};
constexpr int kFaceCount = 4;

// FreeType's lengths are whole sixty-fourths of a pixel: 1.5 becomes 96.
FT_Pos sixtyFourths(float pixels) { return std::lround(pixels * 64); }

// Left to itself FreeType maps the files, which brings megabytes into memory around the few glyphs in use.
unsigned long readAt(FT_Stream stream, unsigned long offset, unsigned char* bytes, unsigned long count) {
  // Works on the buffer beneath the ifstream, so a read at the end of the file sets no failure
  // flag that would spoil later ones.
  std::filebuf& file = *static_cast<std::ifstream*>(stream->descriptor.pointer)->rdbuf();
  // FreeType asks for no bytes when it only wants to seek, and takes 0 as success. Each read seeks
  // for itself, so nothing needs doing.
  if (count == 0) return 0;
  file.pubseekpos(static_cast<std::streamoff>(offset));
  return static_cast<unsigned long>(file.sgetn(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(count)));
}

}  // namespace

// FreeType keeps the address of a face's stream, and the stream that of its file, so a Face must
// never move in memory: hence the fixed array.
struct SystemFonts::Faces {
  struct Face {
    std::ifstream file;
    FT_StreamRec stream{};
    FT_Face handle = nullptr;
    std::unordered_map<char32_t, float> advances;
  };

  FT_Library library = nullptr;
  Face opened[kFaceCount][std::size(kFiles)];

  // Closes the open faces too. This body runs before the members go, while their streams and files
  // still exist.
  ~Faces() { FT_Done_FreeType(library); }

  Face& get(Language language, bool bold) {
    const int index = kFaceOf[static_cast<size_t>(language)];
    Face& face = opened[index][bold];
    if (face.handle) return face;
    if (!library) FT_Init_FreeType(&library);
    for (const std::string folder : kFolders) {
      // Opened at its end, so that tellg gives the size FreeType needs.
      face.file = std::ifstream(folder + kFiles[bold], std::ios::binary | std::ios::ate);
      if (!face.file) continue;
      face.stream = {.size = static_cast<unsigned long>(face.file.tellg()), .read = readAt};
      face.stream.descriptor.pointer = &face.file;
      const FT_Open_Args source{.flags = FT_OPEN_STREAM, .stream = &face.stream};
      if (FT_Open_Face(library, &source, index, &face.handle) == 0) return face;
    }
    throw std::runtime_error("The typeface Noto Sans CJK is not installed (package fonts-noto-cjk).");
  }
};

SystemFonts::SystemFonts() : faces_(std::make_unique<Faces>()) {}
SystemFonts::~SystemFonts() = default;

float SystemFonts::advance(char32_t code, Language face, bool bold) {
  Faces::Face& font = faces_->get(face, bold);
  const auto [entry, isNew] = font.advances.try_emplace(code);
  if (isNew) {
    FT_Fixed units = 0;
    // A character the face lacks has index 0 and gets the width of the missing-glyph sign.
    // Unscaled units over units per em make a fraction of the font size: 500 of 1000 give 0.5, or
    // 10 pixels at size 20.
    FT_Get_Advance(font.handle, FT_Get_Char_Index(font.handle, code), FT_LOAD_NO_SCALE, &units);
    entry->second = static_cast<float>(units) / static_cast<float>(font.handle->units_per_EM);
  }
  return entry->second;
}

bool SystemFonts::has(char32_t code, Language face) {
  return FT_Get_Char_Index(faces_->get(face, false).handle, code) != 0;
}

GlyphImage SystemFonts::render(const GlyphShape& shape) {
  FT_Face face = faces_->get(shape.face, shape.bold).handle;
  FT_Size_RequestRec size{.type = FT_SIZE_REQUEST_TYPE_NOMINAL, .height = sixtyFourths(shape.size)};
  // Embedded bitmaps are refused because the stroker and the shift need an outline.
  const FT_Int32 flags = FT_LOAD_NO_BITMAP | (shape.hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
  FT_Glyph glyph = nullptr;
  // FreeType returns 0 for success, so the chain stops at the first failure. The size must be set
  // before the character is loaded.
  if (FT_Request_Size(face, &size) || FT_Load_Char(face, shape.code, flags) || FT_Get_Glyph(face->glyph, &glyph)) {
    return {};
  }
  if (FT_Stroker stroker = nullptr; shape.outline > 0 && FT_Stroker_New(faces_->library, &stroker) == 0) {
    FT_Stroker_Set(stroker, sixtyFourths(shape.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph by its outer border, which is filled when drawn: the letter grown by the
    // outline's width on every side.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
  }

  GlyphImage image;
  FT_Vector shift{sixtyFourths(shape.shift), 0};
  // Shifting before drawing changes the coverage at the edges, which moving the bitmap could not.
  // On success the outline is swapped for a bitmap glyph, hence the cast; either way one glyph is
  // left to free below.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, /*destroy=*/true) == 0) {
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    image = {Bitmap(static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows)), drawn.left, drawn.top};
    for (int y = 0; y < image.bitmap.height; ++y) {
      // Rows may be padded, so they are stepped by pitch and not by width.
      const unsigned char* coverage = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
      // Repeats the coverage in all four channels, 0x80 becoming 0x80808080: white already
      // multiplied by its alpha.
      for (int x = 0; x < image.bitmap.width; ++x) image.bitmap.row(y)[x] = coverage[x] * 0x01010101u;
    }
  }
  FT_Done_Glyph(glyph);
  return image;
}

}  // namespace qv
