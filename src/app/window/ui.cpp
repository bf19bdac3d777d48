/*
 * Draws a list of screen-space primitives through a private ImGui context, using only its
 * background draw list. Init must come first: it builds the font atlas, uploads it as a mipmapped
 * texture and sets up the GL backend. Render then runs one complete ImGui frame per call and hands
 * the draw data to that backend. Both put the caller's ImGui context back before returning, so
 * another user of ImGui in the process keeps its own.
 */
#include "app/window/ui.h"

#include <GLES3/gl3.h>
#include <imgui.h>

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "app/window/font_file.h"
#include "app/window/imgui_gles3.h"
#include "app/window/mip_levels.h"
#include "app/window/renderer.h"

namespace gfx {

namespace {

// Glyphs are rasterised once, large, and scaled down per text size.
constexpr float kAtlasFontPixels = 64;
// Texels: clean down to the mip level of quarter-size text.
constexpr int kGlyphPadding = 4;

ImU32 ToImColor(engine::Color c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

}  // namespace

std::string DejaVuBoldPath() {
  return std::string(OWC_DEJAVU_DIR) + "/DejaVuSans-Bold.ttf";
}

// Needs the GL context still current when destroyed, as it deletes the font texture. The backend
// member is destroyed after the destructor body, so by then the ImGui context is already gone.
struct UiRenderer::Impl {
  ImGuiContext* context = nullptr;
  ImFont* font = nullptr;
  GLuint fontTexture = 0;
  ImGuiGles3 backend;
  ~Impl() {
    if (fontTexture) glDeleteTextures(1, &fontTexture);
    if (context) ImGui::DestroyContext(context);
  }
};

UiRenderer::UiRenderer() : impl_(std::make_unique<Impl>()) {}
// Defaulted here rather than in the header because unique_ptr can only delete Impl where the type
// is complete.
UiRenderer::~UiRenderer() = default;

bool UiRenderer::Init(std::string* error, std::string* warning, const std::string& fontPath) {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  impl_->context = ImGui::CreateContext();
  ImGui::SetCurrentContext(impl_->context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;

  // Room between glyphs for the mip levels small text reads from: with ImGui's one texel,
  // each level past the first averages a glyph with its neighbours into faint boxes.
  io.Fonts->TexGlyphPadding = kGlyphPadding;
  // The font is read and checked here, and ImGui builds it from memory: its own reading
  // trusts whatever bytes the file holds.
  std::vector<uint8_t> bytes;
  std::string why;
  if (ReadFontFile(fontPath, &bytes, &why)) {
    // The atlas releases the font with ImGui's own allocator, so the vector's memory cannot be
    // handed over and the bytes are copied.
    void* data = ImGui::MemAlloc(bytes.size());  // the atlas owns and frees it
    std::memcpy(data, bytes.data(), bytes.size());
    impl_->font = io.Fonts->AddFontFromMemoryTTF(data, int(bytes.size()), kAtlasFontPixels);
    // Building now, rather than on first use, shows a failure while the built-in font can still
    // replace this one. Clear drops the unusable font so that it is not built again along with the
    // fallback.
    if (impl_->font && !io.Fonts->Build()) {
      io.Fonts->Clear();
      impl_->font = nullptr;
      why = "ImGui cannot build its glyphs";
    }
  }
  // Set before the fallback is added, so it tells whether the font from fontPath is in use.
  hasDejaVu_ = impl_->font != nullptr;
  if (!impl_->font) {
    if (warning) *warning = "font " + fontPath + " " + why + "; using ImGui's built-in font";
    ImFontConfig cfg;
    cfg.SizePixels = kAtlasFontPixels / 2;
    impl_->font = io.Fonts->AddFontDefault(&cfg);
  }
  // Coverage only, shown white: a quarter of the memory of RGBA texels. WebGL 2
  // has no texture swizzle, so there the atlas goes up as white RGBA texels.
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const bool swizzle = !(version && std::strstr(version, "WebGL"));
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  if (swizzle) {
    io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
  } else {
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  }
  glGenTextures(1, &impl_->fontTexture);
  glBindTexture(GL_TEXTURE_2D, impl_->fontTexture);
  // Mipmaps keep small text smooth when drawn from the large atlas.
  UploadTextureLevels({w, h, swizzle ? 1 : 4, pixels}, true);
  // The single channel holds coverage. A texel of 0.5 is sampled as (1, 1, 1, 0.5), the same
  // result the RGBA path stores directly.
  if (swizzle) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The GL name itself serves as ImGui's texture id, the same form Render uses for images.
  io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(intptr_t(impl_->fontTexture)));
  // Frees the atlas's CPU pixels, which `pixels` points into, so it must follow the upload.
  io.Fonts->ClearTexData();
  bool ok = impl_->backend.Init(error);
  ImGui::SetCurrentContext(previous);
  return ok;
}

// Uses the same ImGui measurement as Render's text alignment, so layout and drawing agree. Returns
// 0 before Init.
float UiRenderer::MeasureText(const std::string& text, float size) const {
  if (!impl_->font) return 0;
  return impl_->font->CalcTextSizeA(size, FLT_MAX, 0, text.c_str()).x;
}

RenderStats UiRenderer::Render(const std::vector<UiPrimitive>& items, const Renderer& renderer,
                               float windowWidth, float windowHeight, float pixelScale,
                               int originY) {
  RenderStats stats;
  if (!impl_->context || windowWidth <= 0 || windowHeight <= 0) return stats;
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(impl_->context);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(windowWidth, windowHeight);
  io.DisplayFramebufferScale = ImVec2(pixelScale, pixelScale);
  // A fixed step will do, as nothing drawn here depends on time; ImGui requires it to be positive.
  io.DeltaTime = 1.0f / 60;
  ImGui::NewFrame();
  ImDrawList* dl = ImGui::GetBackgroundDrawList();
  ImFont* font = impl_->font;

  // Primitives share one draw list, so list order is paint order: later items cover earlier ones.
  for (const UiPrimitive& item : items) {
    if (const auto* r = std::get_if<UiRect>(&item)) {
      dl->AddRectFilled({r->x, r->y}, {r->x + r->w, r->y + r->h}, ToImColor(r->color), r->rounding);
    } else if (const auto* im = std::get_if<UiImage>(&item)) {
      float fill = engine::Clamp01(im->fill);
      if (fill <= 0) continue;
      ImVec2 a{im->x, im->y}, b{im->x + im->w * fill, im->y + im->h};
      if (im->texture == 0) {
        dl->AddRectFilled(a, b, ToImColor(im->tint), im->rounding);
      } else {
        ImVec2 uv0{im->uv0.x, im->uv0.y};
        // The texture is cropped along with the rectangle, not squeezed into it. With w = 200,
        // fill = 0.25 and the default uvs, the quad is 50 wide and shows u from 0 to 0.25.
        ImVec2 uv1{im->uv0.x + (im->uv1.x - im->uv0.x) * fill, im->uv1.y};
        auto tex = reinterpret_cast<ImTextureID>(intptr_t(renderer.GlTexture(im->texture)));
        dl->AddImageRounded(tex, a, b, uv0, uv1, ToImColor(im->tint), im->rounding);
      }
    } else if (const auto* t = std::get_if<UiText>(&item)) {
      ImVec2 size = font->CalcTextSizeA(t->size, FLT_MAX, 0, t->text.c_str());
      // Centred at x = 400, a text 120 wide starts at 340; right-aligned it starts at 280.
      float x = t->x - (t->align == TextAlign::kCenter  ? size.x / 2
                        : t->align == TextAlign::kRight ? size.x
                                                        : 0);
      float y = t->middle ? t->y - size.y / 2 : t->y;
      dl->AddText(font, t->size, {x, y}, ToImColor(t->color), t->text.c_str());
    } else if (const auto* l = std::get_if<UiLine>(&item)) {
      dl->AddLine({l->x0, l->y0}, {l->x1, l->y1}, ToImColor(l->color), l->thickness);
    } else if (const auto* c = std::get_if<UiCircle>(&item)) {
      if (c->thickness > 0) {
        // A segment count of 0 lets ImGui choose one from the radius.
        dl->AddCircle({c->x, c->y}, c->radius, ToImColor(c->color), 0, c->thickness);
      } else {
        dl->AddCircleFilled({c->x, c->y}, c->radius, ToImColor(c->color));
      }
    }
  }
  ImGui::Render();
  // The draw data belongs to the current ImGui context, so it is drawn before the previous context
  // is restored.
  stats.drawCalls = impl_->backend.Render(*ImGui::GetDrawData(), &stats.triangles, originY);
  ImGui::SetCurrentContext(previous);
  return stats;
}

}  // namespace gfx
