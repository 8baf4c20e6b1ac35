/*
 * Turns SVG text into a Picture: librsvg parses it and renders it into a Cairo ARGB32 surface of
 * the requested size, then the premultiplied pixels are converted to straight alpha. ReadTextFile
 * loads a file's bytes, and RenderSvgFile chains the two, using the path as the name in error
 * messages. The GLib and Cairo objects live in unique_ptrs with the deleters below, so they are
 * released on every exit, thrown errors included.
 */
#include "tools/game_data/svg_render.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace GameData {

namespace {

struct GObjectDeleter {
  void operator()(gpointer p) const { g_object_unref(p); }
};
struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};

}  // namespace

std::string ReadTextFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Picture RenderSvg(std::string_view svgText, int width, int height, std::string_view sourceName) {
  GError* error = nullptr;
  std::unique_ptr<RsvgHandle, GObjectDeleter> handle(rsvg_handle_new_from_data(
      reinterpret_cast<const guint8*>(svgText.data()), svgText.size(), &error));
  // A null handle means parsing failed; the GError is freed before the throw, and its message
  // names the cause.
  if (!handle) {
    std::string why = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw std::runtime_error(std::string(sourceName) + ": " + why);
  }
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  // The viewport covers the whole surface, so the document is fitted to width by height.
  if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
    std::string why = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw std::runtime_error(std::string(sourceName) + ": " + why);
  }
  cairo_surface_flush(surface.get());
  // Cairo keeps premultiplied native-endian ARGB; the game wants straight alpha.
  Picture pic = MakePicture(width, height);
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  // Rows are addressed by Cairo's stride, which may exceed width times 4.
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = row[x];
      // Read as a native uint32, an ARGB32 pixel has alpha in the top byte whatever the byte
      // order.
      const std::uint32_t a = p >> 24;
      std::uint32_t out = 0;
      if (a != 0) {
        // Un-premultiplies with rounding: alpha 128 and stored 64 give (64*255 + 64) / 128 = 128;
        // the 255 cap guards against overshoot.
        auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
        out = Kit::PackArgb(a, un(p >> 16 & 255), un(p >> 8 & 255), un(p & 255));
      }
      pic.pixels[static_cast<std::size_t>(y) * width + x] = out;
    }
  }
  return pic;
}

Picture RenderSvgFile(const std::filesystem::path& file, int width, int height) {
  return RenderSvg(ReadTextFile(file), width, height, file.string());
}

}  // namespace GameData
