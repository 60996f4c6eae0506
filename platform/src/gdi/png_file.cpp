/*
 * Converts between PNG files and arrays of pixels with libpng. WritePng uses the row-by-row
 * interface, whose errors come back through setjmp; ReadPng uses the simplified png_image
 * interface, whose errors are return values.
 */
#include "gdi/png_file.h"

#include <png.h>

#include <cstdio>

namespace plat::gdi {

bool WritePng(const char *path, const uint32_t *pixels, int width, int height) {
  if (!path || !pixels || width <= 0 || height <= 0) return false;
  FILE *f = std::fopen(path, "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Built before setjmp, so that an error jump back there does not skip its destructor.
  std::vector<png_byte> row(size_t(width) * 3);
  bool ok = false;
  // A libpng error in the calls below jumps back here with a non-zero value; ok is then still
  // false and the clean-up runs.
  if (info && !setjmp(png_jmpbuf(png))) {
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
      const uint32_t *src = pixels + size_t(y) * width;
      for (int x = 0; x < width; ++x) {
        row[size_t(x) * 3] = static_cast<png_byte>(src[x] >> 16);
        row[size_t(x) * 3 + 1] = static_cast<png_byte>(src[x] >> 8);
        row[size_t(x) * 3 + 2] = static_cast<png_byte>(src[x]);
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    ok = true;
  }
  png_destroy_write_struct(&png, &info);
  // fclose comes first so the file is closed even after a failed write; it also flushes the last
  // bytes, so its own failure counts.
  return std::fclose(f) == 0 && ok;
}

bool ReadPng(const char *path, std::vector<uint32_t> &pixels, int &width, int &height) {
  if (!path) return false;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path)) return false;
  if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_BGRA;  // 0xAARRGGBB in a little-endian word
  std::vector<uint32_t> buf(size_t(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, buf.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  for (uint32_t &p : buf) p &= 0xFFFFFF;
  // The caller's outputs change only from here on: a failed read leaves them as they were.
  pixels.swap(buf);
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return true;
}

}  // namespace plat::gdi
