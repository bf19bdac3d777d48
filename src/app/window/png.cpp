#include "app/window/png.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <new>

#include "engine/file_write.h"

namespace gfx {

namespace {

// What libpng's callbacks see: they are C functions, so nothing may throw through them.
struct Output {
  std::vector<uint8_t>* bytes;
  const char* failure;  // libpng's message, or ours
};

void Append(png_structp png, png_bytep data, size_t size) {
  auto* out = static_cast<Output*>(png_get_io_ptr(png));
  bool grown = true;
  try {
    out->bytes->insert(out->bytes->end(), data, data + size);
  } catch (const std::bad_alloc&) {
    grown = false;
  }
  if (!grown) png_error(png, "out of memory for the PNG file");
}

void Flush(png_structp) {}

// libpng reports errors by jumping back to the setjmp in Encode; the message is kept for it.
[[noreturn]] void OnError(png_structp png, png_const_charp message) {
  static_cast<Output*>(png_get_error_ptr(png))->failure = message;
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// Only plain values live in this frame, as a longjmp out of libpng skips destructors. Each row
// goes with the "Up" filter (a row minus the one above compresses far better than raw pixels on
// smooth renders) at zlib's fastest level: a screenshot is written once, and level 6 takes
// several times as long for a file a few percent smaller.
bool Encode(const Image& image, Output* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, out, OnError, OnWarning);
  if (!png) {
    out->failure = "libpng could not start";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    if (!out->failure) out->failure = "libpng could not start";
    return false;
  }
  png_set_write_fn(png, out, Append, Flush);
  png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_compression_level(png, Z_BEST_SPEED);
  png_write_info(png, info);
  const size_t stride = size_t(image.width) * 4;
  for (int y = 0; y < image.height; ++y) png_write_row(png, &image.rgba[y * stride]);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::vector<uint8_t> EncodePng(const Image& image, std::string* error) {
  if (image.empty()) {
    if (error) *error = "cannot encode an empty image as PNG";
    return {};
  }
  std::vector<uint8_t> bytes;
  Output out{&bytes, nullptr};
  if (!Encode(image, &out)) {
    if (error) *error = std::string("cannot encode the PNG: ") + out.failure;
    return {};
  }
  return bytes;
}

bool WritePng(const std::string& path, const Image& image, std::string* error) {
  std::vector<uint8_t> bytes = EncodePng(image, error);
  if (bytes.empty()) return false;
  return engine::WriteFileWhole(path, bytes, error);
}

}  // namespace gfx
