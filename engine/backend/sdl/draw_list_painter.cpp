/*
 * Paints one frame of the engine's draw list through an SDL renderer. Paint clears the window,
 * sets the camera's clip and hands each drawable to Draw, which picks a method by its type. Most
 * shapes end in Quad, which fills or copies upright rectangles and falls back to triangles for the
 * rest; trails, particles and overlays build their own geometry. The methods share the frame's
 * view, the clip and the renderer's blend mode, so a method that changes the clip puts it back,
 * and one that fills sets the blend mode first.
 */
#include "engine/backend/sdl/draw_list_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/anim/skeleton_animation.h"
#include "engine/backend/sdl/placeholder.h"
#include "engine/backend/sdl/trail_runs.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/hole_overlay.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/readable_text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"

namespace pb {
namespace {

SDL_Color ToSdl(Color c) {
  // Clamped before scaling, since a value outside 0..1 would wrap in the 8-bit channel. 0.5 gives
  // 127.5, which rounds to 128.
  auto channel = [](float v) { return Uint8(std::lround(Mathf::Clamp01(v) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Where a text anchor lies in its box, as fractions from the lower-left corner.
Vector2 AnchorFraction(TextAnchor anchor) {
  // Relies on the anchors being numbered row by row from the upper left. Value 5 is column 2 of
  // row 1, which gives {1, 0.5}: the right edge at half height.
  int a = int(anchor);
  return {(a % 3) * 0.5f, 1.0f - (a / 3) * 0.5f};
}

// The anchor's column serves as the alignment, so the values of TextAlignment have to keep the
// same left-to-right order as the columns.
TextAlignment AlignmentOf(TextAnchor anchor) { return TextAlignment(int(anchor) % 3); }

// A picture's size along an object's y axis: how big a local unit is in the world.
float ScaleOf(const Matrix4& m) {
  // Only the y axis is measured, and only its part in the screen plane, so a stretch along x alone
  // does not change the result.
  Vector3 up = m.MultiplyVector({0, 1, 0});
  return std::sqrt(up.x * up.x + up.y * up.y);
}

// Stands in for a skeleton whose mesh has no extent: a box of 200 by 200 local units.
constexpr Vector2 kDefaultSkeletonHalf{100, 100};

// Whether a quad's box meets a pixel rectangle.
bool Overlaps(const SDL_FPoint (&quad)[4], const SDL_Rect& r) {
  // Compares bounding boxes, so a slanted quad may pass though none of it shows, but one in sight
  // is not dropped. Merely touching an edge does not count.
  float x0 = quad[0].x, x1 = x0, y0 = quad[0].y, y1 = y0;
  for (const SDL_FPoint& p : quad) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return x1 > float(r.x) && x0 < float(r.x + r.w) && y1 > float(r.y) && y0 < float(r.y + r.h);
}

// Placeholder boxes and their labels, in window pixels.
constexpr Vector2 kMinBoxPixels{110, 56};
constexpr float kMinLabelPixels = 12, kMaxLabelPixels = 24;
// The label font's usual advance and its line height, in ems, to lay lines
// out by count.
constexpr float kLabelAdvance = 0.62f, kLabelLineHeight = 1.2f;

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), texts_(renderer), trails_(renderer) {}

SdlPainter::~SdlPainter() {
  // SDL frees a renderer's textures together with it, so the painter has to be destroyed while the
  // renderer still exists.
  if (overlay_.texture) SDL_DestroyTexture(overlay_.texture);
}

void SdlPainter::Paint(Engine& engine, int w, int h) {
  // The counts are per frame; each draw method adds to them.
  counts_ = {};
  const Camera* camera = Camera::main(engine);
  view_ = std::make_unique<ScreenView>(camera, float(w), float(h));
  // Outside the camera's viewport stays black: the bars of a screen narrower
  // or wider than the scene's view show nothing of the world. A camera
  // covering the window clears it in its own colour (no second, full fill).
  Rect r = camera ? camera->pixelRect() : Rect{};
  bool covers =
      camera && r.x <= 0 && r.y <= 0 && r.x + r.width >= float(w) && r.y + r.height >= float(h);
  SDL_Color bg = ToSdl(covers ? camera->backgroundColor : Color::black());
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(renderer_);
  viewClip_.reset();
  if (camera) {
    if (!covers) {
      SDL_Color c = ToSdl(camera->backgroundColor);
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
      // Camera rectangles are measured from the bottom and SDL's from the top. In a window 600
      // high, a view at y 0 with height 500 starts at row 100.
      SDL_FRect rect{r.x, float(h) - r.y - r.height, r.width, r.height};
      SDL_RenderFillRectF(renderer_, &rect);
    }
    // The same rectangle in whole pixels; SetClip keeps the frame's drawing inside it. Without a
    // camera it stays empty and nothing is clipped to a view.
    viewClip_ = SDL_Rect{int(std::lround(r.x)), int(std::lround(float(h) - r.y - r.height)),
                         int(std::lround(r.width)), int(std::lround(r.height))};
  }
  SetClip(nullptr);
  // The answer decides how DrawTrail works this frame: segments go to the shared trail picture, or
  // straight to the renderer as triangles.
  layeredTrails_ = trails_.Begin(w, h);
  double now = engine.time().time;
  for (Drawable* d : engine.Service<DrawList>().Collect()) Draw(*d, now);
  // Draw flushes when something other than a trail follows, so trails at the end of the list need
  // this last one.
  trails_.Flush();
  // Comes after the flush, which still needs the clip, and keeps the clip from reaching into the
  // next frame's clear.
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_.EndFrame();
  textures_.EndFrame();
}

// Clips to the mask within the camera's view; a null mask gives the view alone.
void SdlPainter::SetClip(const SDL_Rect* mask) {
  if (!viewClip_) {
    SDL_RenderSetClipRect(renderer_, mask);
    return;
  }
  SDL_Rect clip = *viewClip_;
  // When mask and view do not meet, the clip becomes an empty rectangle. Passing null instead
  // would lift the clip and show everything.
  if (mask && !SDL_IntersectRect(mask, &*viewClip_, &clip)) clip = {0, 0, 0, 0};
  SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlPainter::Draw(Drawable& d, double now) {
  // Trails in a row share one picture; whatever comes next goes over them.
  if (!ComponentCast<TrailRenderer>(&d)) trails_.Flush();
  // Tested first because the overlay is told by its shader, not its type: a SpriteRenderer
  // carrying it would otherwise be drawn as a plain sprite.
  if (auto* r = ComponentCast<Renderer>(&d); r && r->material().shader() == HoleOverlay::kShader) {
    DrawOverlay(*r);
  } else if (auto* s = ComponentCast<SpriteRenderer>(&d)) {
    DrawSprite(*s);
  } else if (auto* m = ComponentCast<MeshRenderer>(&d)) {
    DrawMesh(*m);
  } else if (auto* p = ComponentCast<ParticleSystemRenderer>(&d)) {
    DrawParticles(*p);
  } else if (auto* t = ComponentCast<TrailRenderer>(&d)) {
    DrawTrail(*t, now);
  } else if (auto* c = ComponentCast<Canvas>(&d)) {
    DrawCanvas(*c);
  }
}

// Draws the local box lo..hi through the matrix. A null texture means a plain fill; otherwise the
// colour tints the picture.
void SdlPainter::Quad(const Matrix4& m, Vector2 lo, Vector2 hi, Color color, SDL_Texture* texture,
                      bool flipX, bool flipY) {
  SDL_Color c = ToSdl(color);
  if (c.a == 0) return;  // blended, it would change no pixel
  // Lower left, upper left, upper right, lower right. AxisAlignedQuad and the texture coordinates
  // below depend on this order.
  const Vector2 corners[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
  Vector2 p[4];
  for (int i = 0; i < 4; ++i) p[i] = view_->ToPixels(m.MultiplyPoint(Vector3(corners[i])));
  // True means the quad is dealt with, even if it was too thin to draw.
  if (AxisAlignedQuad(p, c, texture, flipX, flipY)) return;
  // Texture rows run top-down while local y runs up.
  const float u[4] = {0, 0, 1, 1}, v[4] = {1, 0, 0, 1};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    vertices[i].position = {p[i].x, p[i].y};
    vertices[i].color = c;
    vertices[i].tex_coord = {flipX ? 1 - u[i] : u[i], flipY ? 1 - v[i] : v[i]};
  }
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  // Textured geometry takes its blend mode from the texture, so the draw blend mode matters for
  // plain fills alone.
  if (!texture) BlendDraws(c.a == 255);
  SDL_RenderGeometry(renderer_, texture, vertices, 4, kIndices, 6);
}

// An unrotated quad as a rectangle fill or copy: the software renderer's
// triangles blend pixel by pixel, its rectangles a row at a time. The pixels
// are those whose centres the triangles would cover.
bool SdlPainter::AxisAlignedQuad(const Vector2 (&p)[4], SDL_Color c, SDL_Texture* texture,
                                 bool flipX, bool flipY) {
  // A hundredth of a pixel absorbs the rounding of the matrix maths, which would otherwise send
  // upright quads down the triangle path.
  auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
  // Corners 0-1 and 2-3 are the quad's local left and right edges.
  bool upright = same(p[0].x, p[1].x) && same(p[2].x, p[3].x) && same(p[0].y, p[3].y) &&
                 same(p[1].y, p[2].y);
  // A quarter turn still gives an upright rectangle on screen. A plain fill can use it, but the
  // copies below can only mirror a picture, not turn it, so textured ones are left to the
  // triangles.
  bool sideways = same(p[0].y, p[1].y) && same(p[2].y, p[3].y) && same(p[0].x, p[3].x) &&
                  same(p[1].x, p[2].x);
  if (!upright && !(sideways && !texture)) return false;
  // Rounding the edges picks pixels by their centres: from 10.4 to 12.6 becomes 10 to 13, the
  // pixels with centres 10.5, 11.5 and 12.5. Quads sharing an edge round it alike and leave no
  // seam.
  int x0 = int(std::lround(std::min(p[0].x, p[2].x))), x1 = int(std::lround(std::max(p[0].x, p[2].x)));
  int y0 = int(std::lround(std::min(p[0].y, p[2].y))), y1 = int(std::lround(std::max(p[0].y, p[2].y)));
  // Covers no pixel centre, so there is nothing to draw and no need for the triangles.
  if (x1 <= x0 || y1 <= y0) return true;
  SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
  if (!texture) {
    BlendDraws(c.a == 255);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &rect);
    return true;
  }
  // Local x running left on screen or local y running down mirror the picture.
  int flip = SDL_FLIP_NONE;
  // Corner 3 lies along local x from corner 0, so its place on screen tells whether the transform
  // mirrors the picture. Comparing with flipX lets a mirrored transform and a set flag cancel out.
  if ((p[3].x < p[0].x) != flipX) flip |= SDL_FLIP_HORIZONTAL;
  if ((p[1].y > p[0].y) != flipY) flip |= SDL_FLIP_VERTICAL;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  // Within a pixel of its own size (texts rendered at their size, say) a
  // picture is copied, not stretched.
  if (std::abs(rect.w - tw) <= 1 && std::abs(rect.h - th) <= 1) rect.w = tw, rect.h = th;
  // Looked up before a fitted copy may replace the texture. With a solid picture and full alpha,
  // blending would change nothing and can be left out.
  bool opaque = c.a == 255 && textures_.opaque(texture);
  if (rect.w != tw || rect.h != th || flip != SDL_FLIP_NONE) {
    // The fitted picture already has the size and the mirroring, hence the reset of flip. If there
    // is none, the original is stretched and flipped by the copy below.
    if (SDL_Texture* fitted = textures_.Fitted(texture, rect.w, rect.h, flip)) {
      texture = fitted;
      flip = SDL_FLIP_NONE;
    }
  }
  // Tint, alpha and blend mode belong to the texture and outlast the call, so they are set before
  // each copy and only once the final texture is chosen.
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (flip == SDL_FLIP_NONE)
    SDL_RenderCopy(renderer_, texture, nullptr, &rect);
  else
    SDL_RenderCopyEx(renderer_, texture, nullptr, &rect, 0, nullptr, SDL_RendererFlip(flip));
  return true;
}

// Fills and untextured triangles take the renderer's draw blend mode, which
// the last fill left behind: an opaque one would make the next fade opaque.
void SdlPainter::BlendDraws(bool opaque) {
  SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void SdlPainter::Box(const Matrix4& m, Vector2 lo, Vector2 hi, Color fill, std::string_view label) {
  float scale = ScaleOf(m) * view_->pixelsPerUnit();
  if (scale <= 0) return;
  // Never smaller on screen than a label can be read in; grown about its centre.
  Vector2 centre = (lo + hi) / 2;
  // Pixel minimums are turned into local units. At half a pixel per unit, a box 100 units wide
  // covers 50 pixels; the least half-width is 110 / 2 / 0.5 = 110 units, so it grows to 220 units,
  // or 110 pixels.
  Vector2 half{std::max((hi.x - lo.x) / 2, kMinBoxPixels.x / 2 / scale),
               std::max((hi.y - lo.y) / 2, kMinBoxPixels.y / 2 / scale)};
  lo = centre - half;
  hi = centre + half;
  Quad(m, lo, hi, fill);
  Color ink = PlaceholderInk(fill);
  // A frame two pixels wide, whatever the scale.
  float t = std::min({2.0f / scale, half.x, half.y});
  Quad(m, lo, {hi.x, lo.y + t}, ink);
  Quad(m, {lo.x, hi.y - t}, hi, ink);
  Quad(m, lo, {lo.x + t, hi.y}, ink);
  Quad(m, {hi.x - t, lo.y}, hi, ink);
  if (label.empty()) return;
  // Sized in window pixels, so a small box still carries a readable label.
  Vector2 pixels = (hi - lo) * scale;
  // For a box of 200 by 100 pixels the em is 18 and the margin 5. That leaves 190 / 11.16, so 17
  // characters a line, and 90 / 21.6, so 4 lines.
  float emPixels = std::clamp(pixels.y * 0.18f, kMinLabelPixels, kMaxLabelPixels);
  float marginPixels = std::min(8.0f, pixels.y * 0.05f);
  int perLine = int((pixels.x - 2 * marginPixels) / (kLabelAdvance * emPixels));
  int lines = std::max(1, int((pixels.y - 2 * marginPixels) / (kLabelLineHeight * emPixels)));
  std::string fitted = FitPlaceholderLabel(label, perLine, lines);
  float margin = marginPixels / scale;
  // The lines are broken already; a line a little wider than guessed is cut
  // at the box's edge rather than wrapped by the font inside a word.
  SDL_Rect previous;
  // Saved because the label needs a clip of its own while a mask or the camera's clip may be in
  // force.
  SDL_RenderGetClipRect(renderer_, &previous);
  const bool wasClipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_Rect box = PixelBounds(m, lo, hi);
  // Narrows the clip already set instead of replacing it, so a label cannot show outside its mask.
  if (wasClipped && !SDL_IntersectRect(&previous, &box, &box)) box = {0, 0, 0, 0};
  SDL_RenderSetClipRect(renderer_, &box);
  Text(ReadableTextMatrix(m, centre), {lo.x + margin, hi.y - margin}, fitted, {}, emPixels / scale,
       TextAnchor::UpperLeft, TextAlignment::Left, ink);
  // Null when there was no clip before; handing back the rectangle would switch clipping on for
  // what follows.
  SDL_RenderSetClipRect(renderer_, wasClipped ? &previous : nullptr);
}

SDL_Rect SdlPainter::PixelBounds(const Matrix4& m, Vector2 lo, Vector2 hi) const {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  // All four corners are mapped, since under a rotation any of them may be the outermost.
  for (Vector2 corner : {lo, Vector2{lo.x, hi.y}, hi, Vector2{hi.x, lo.y}}) {
    Vector2 p = view_->ToPixels(m.MultiplyPoint(Vector3(corner)));
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return {int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1 - x0)),
          int(std::ceil(y1 - y0))};
}

void SdlPainter::Text(const Matrix4& m, Vector2 at, std::string_view text, std::string_view font,
                      float em, TextAnchor anchor, TextAlignment alignment, Color color,
                      float wrapWidth) {
  if (text.empty() || em <= 0 || color.a <= 0) return;
  float unitsToPixels = ScaleOf(m) * view_->pixelsPerUnit();
  if (unitsToPixels <= 0) return;
  // The text is rendered near its size on screen, so that it is hardly scaled when drawn.
  int size = SdlTextRenderer::QuantizeSize(em * unitsToPixels);
  // Taken from the quantized size, so the text keeps its em in the world. With em 2 and a size of
  // 24 pixels, each pixel is 2 / 24 of a unit, and 24 of them make 2 units again.
  float localPerPixel = em / float(size);
  // The wrap width is given in local units but the renderer breaks lines in its own pixels; 0
  // stands for no width given.
  int wrap = wrapWidth > 0 ? int(wrapWidth / localPerPixel) : 0;
  const TextImage* image = texts_.Render(text, font, size, alignment, wrap);
  if (!image) return;
  Vector2 boxSize{image->width * localPerPixel, image->height * localPerPixel};
  Vector2 f = AnchorFraction(anchor);
  // Puts the anchor's point of the text box at `at`. For an upper-left anchor the fraction is {0,
  // 1}, so the text hangs below and to the right of it.
  Vector2 lo{at.x - f.x * boxSize.x, at.y - f.y * boxSize.y};
  Quad(m, lo, lo + boxSize, color, image->texture);
  ++counts_.texts;
}

void SdlPainter::DrawSprite(SpriteRenderer& s) {
  Vector2 size = s.drawSize();
  if (size.x <= 0 || size.y <= 0) return;
  // The pivot is a fraction of the size: a 4 by 2 sprite with pivot {0.5, 0.5} starts at {-2, -1},
  // which centres it on the object.
  Vector2 lo{-s.pivot.x * size.x, -s.pivot.y * size.y};
  Matrix4 m = s.transform().localToWorldMatrix();
  Color color = s.drawColor();
  SDL_Texture* texture = s.sprite() ? textures_.Get(s.sprite()->file) : nullptr;
  if (texture) {
    Quad(m, lo, lo + size, color, texture, s.flipX, s.flipY);
    ++counts_.sprites;
    return;
  }
  // No sprite or no texture for it: a box in a colour derived from the object's name, still tinted
  // so that fades show.
  Box(m, lo, lo + size, PlaceholderColor(s.gameObject()->name) * color, s.gameObject()->name);
  ++counts_.placeholders;
}

// A mesh is drawn by what sits beside it: a skeleton as a labelled box, otherwise a TextMesh as
// text. With neither, nothing is drawn.
void SdlPainter::DrawMesh(MeshRenderer& mesh) {
  Matrix4 m = mesh.transform().localToWorldMatrix();
  if (auto* skeleton = mesh.GetComponent<SkeletonAnimation>()) {
    Vector2 lo = mesh.localMin(), hi = mesh.localMax();
    if (hi.x <= lo.x || hi.y <= lo.y) lo = -kDefaultSkeletonHalf, hi = kDefaultSkeletonHalf;
    std::string label = mesh.gameObject()->name;
    // The label's second line names the animation on track 0, so the state can be read off the
    // box.
    const TrackEntry* current = skeleton->state() ? skeleton->state()->GetCurrent(0) : nullptr;
    label += "\n" + (current ? current->animationName() : std::string("(no animation)"));
    Color fill = PlaceholderColor(mesh.gameObject()->name) * skeleton->color() * mesh.drawColor();
    Box(m, lo, hi, fill, label);
    ++counts_.skeletons;
    return;
  }
  if (auto* text = mesh.GetComponent<TextMesh>()) {
    Text(ReadableTextMatrix(m, {0, 0}), {0, 0}, text->text(), text->fontPath,
         float(text->fontSize) * text->characterSize, text->anchor, text->alignment,
         text->color * mesh.drawColor());
  }
}

// Draws many plain rectangles in one call. xyxy holds four floats, left, top, right and bottom in
// pixels, for each entry of colors, so it must be four times as long.
void SdlPainter::PixelQuads(const std::vector<float>& xyxy, const std::vector<Color>& colors) {
  size_t n = colors.size();
  if (n == 0) return;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  vertices.reserve(n * 4);
  indices.reserve(n * 6);
  for (size_t i = 0; i < n; ++i) {
    float x0 = xyxy[i * 4], y0 = xyxy[i * 4 + 1], x1 = xyxy[i * 4 + 2], y1 = xyxy[i * 4 + 3];
    SDL_Color c = ToSdl(colors[i]);
    int base = int(vertices.size());
    vertices.push_back({{x0, y0}, c, {0, 0}});
    vertices.push_back({{x1, y0}, c, {0, 0}});
    vertices.push_back({{x1, y1}, c, {0, 0}});
    vertices.push_back({{x0, y1}, c, {0, 0}});
    // Indices count from the start of the whole vertex list: the second rectangle uses 4, 5, 6, 4,
    // 6, 7.
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
  }
  // One call covers all the colours, and some may be translucent, so it blends throughout.
  BlendDraws(false);
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), int(vertices.size()), indices.data(),
                     int(indices.size()));
}

void SdlPainter::DrawParticles(ParticleSystemRenderer& renderer) {
  auto* system = renderer.GetComponent<ParticleSystem>();
  if (!system || system->particleCount() == 0) return;
  std::vector<float> rects;
  std::vector<Color> colors;
  Color tint = renderer.drawColor();
  for (const Particle& p : system->particles()) {
    // Particle positions are taken as world positions; the renderer's own transform is not
    // applied.
    Vector2 c = view_->ToPixels(p.position);
    // At least one pixel each way from the centre, so tiny particles stay visible as 2 by 2
    // squares.
    float half = std::max(1.0f, p.size * view_->pixelsPerUnit() / 2);
    rects.insert(rects.end(), {c.x - half, c.y - half, c.x + half, c.y + half});
    colors.push_back(p.color * tint);
  }
  PixelQuads(rects, colors);
  counts_.particles += int(colors.size());
}

void SdlPainter::DrawTrail(TrailRenderer& trail, double now) {
  const auto& points = trail.points();
  // A trail is drawn between points, so a single one has nothing to show.
  if (points.size() < 2) return;
  Color tint = trail.drawColor();
  // Faded out, it would change no pixel (a spent star's trail lingers so).
  if (ToSdl(tint).a == 0) return;
  float ppu = view_->pixelsPerUnit();
  const double time = trail.time();
  auto along = [&](const TrailRenderer::Point& p) {
    // A point's age as a share of the trail's lifetime, which sets its width and colour. With a
    // time of 2, a point born 0.5 ago is at 0.25. A lifetime of 0 would divide by zero, so it
    // gives 0.
    return time > 0 ? Mathf::Clamp01(float((now - p.birth) / time)) : 0.0f;
  };
  auto halfWidth = [&](float f) {
    // Half a pixel at least, so a thin trail stays one pixel wide.
    return std::max(0.5f, Mathf::Lerp(trail.startWidth, trail.endWidth, f) * ppu / 2);
  };
  trailPixels_.clear();
  for (const auto& p : points) trailPixels_.push_back({view_->ToPixels(p.position), along(p)});
  std::vector<size_t>& kept = trailKept_;
  // Fills kept with indices into trailPixels_, and the loop below joins neighbours among them. The
  // two half-widths added up are the mean of the trail's start and end widths.
  TrailRuns(trailPixels_, halfWidth(0) + halfWidth(1), kept);
  // These lists are members emptied for each trail, so their storage is reused.
  std::vector<SDL_Vertex>& vertices = trailVertices_;
  std::vector<int>& indices = trailIndices_;
  vertices.clear();
  indices.clear();
  // The whole window, unless a clip is set; segments outside it are not worth sending.
  SDL_Rect clip{0, 0, int(view_->pixelWidth()), int(view_->pixelHeight())};
  if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
  bool drawn = false;
  for (size_t i = 1; i < kept.size(); ++i) {
    const TrailPixel& pa = trailPixels_[kept[i - 1]];
    const TrailPixel& pb = trailPixels_[kept[i]];
    Vector2 a = pa.at, b = pb.at;
    Vector2 d = (b - a).normalized();
    // Points on the same spot have no direction, and so no side to widen towards.
    if (d == Vector2{}) continue;
    Vector2 n{-d.y, d.x};
    float wa = halfWidth(pa.along), wb = halfWidth(pb.along);
    SDL_Color ca = ToSdl(Color::Lerp(trail.startColor, trail.endColor, pa.along) * tint);
    SDL_Color cb = ToSdl(Color::Lerp(trail.startColor, trail.endColor, pb.along) * tint);
    if (ca.a == 0 && cb.a == 0) continue;
    if (layeredTrails_) {
      // Segment stands before the `||` on purpose: with drawn first, the short circuit would skip
      // all segments after the first one drawn.
      drawn = trails_.Segment(a, b, wa, wb, ca, cb, clip) || drawn;
      continue;
    }
    const SDL_FPoint corners[4] = {{a.x + n.x * wa, a.y + n.y * wa},
                                   {a.x - n.x * wa, a.y - n.y * wa},
                                   {b.x - n.x * wb, b.y - n.y * wb},
                                   {b.x + n.x * wb, b.y + n.y * wb}};
    // Out of sight, it would only be more vertices to send.
    if (!Overlaps(corners, clip)) continue;
    int base = int(vertices.size());
    // The first two corners lie at a and the others at b, so the colour runs along the segment.
    for (int k = 0; k < 4; ++k) vertices.push_back({corners[k], k < 2 ? ca : cb, {0, 0}});
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
  }
  if (!indices.empty()) {
    BlendDraws(false);
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), int(vertices.size()), indices.data(),
                       int(indices.size()));
    drawn = true;
  }
  // Counted once per trail, however many segments it had, and not at all if none was drawn.
  if (drawn) ++counts_.trails;
}

// Covers an area with one colour except for up to two elliptical holes. It works out the spans to
// fill for each strip of rows and leaves the painting to PaintOverlay.
void SdlPainter::DrawOverlay(Renderer& renderer) {
  // The covered world rectangle: the sprite's, else the renderer's bounds, else
  // all that is visible.
  Rect area;
  if (auto* s = dynamic_cast<SpriteRenderer*>(&renderer); s && s->drawSize().x > 0) {
    Bounds b = s->bounds();
    area = {b.min().x, b.min().y, b.size().x, b.size().y};
  } else if (Bounds b = renderer.bounds(); b.size().x > 0 && b.size().y > 0) {
    area = {b.min().x, b.min().y, b.size().x, b.size().y};
  } else {
    area = view_->visibleWorld();
  }
  const Material& material = renderer.material();
  struct Hole {
    Vector2 center;
    float hx, hy;
  };
  std::vector<Hole> holes;
  auto addHole = [&](std::string_view center, std::string_view radius, std::string_view scale) {
    float r = material.GetFloat(radius);
    Vector4 s = material.GetVector(scale);
    // A negative scale mirrors, which does not change an ellipse, so its size alone counts. A hole
    // without a radius or extent is left out; this also keeps the division by h.hy below from
    // dividing by zero.
    float hx = r * std::fabs(s.x), hy = r * std::fabs(s.y);
    if (r > 0 && hx > 0 && hy > 0) holes.push_back({material.GetVector(center).xy(), hx, hy});
  };
  addHole(HoleOverlay::kCenter, HoleOverlay::kRadius, HoleOverlay::kScale);
  addHole(HoleOverlay::kCenter2, HoleOverlay::kRadius2, HoleOverlay::kScale2);

  // Rows of whole pixels, two at a time, so that neighbouring rows neither
  // overlap nor leave a seam; in each, the spans outside the holes.
  Color color = renderer.drawColor();
  float ppu = view_->pixelsPerUnit();
  if (ppu <= 0 || area.width <= 0 || area.height <= 0) return;
  Vector2 topLeft = view_->ToPixels({area.x, area.y + area.height, 0});
  Vector2 bottomRight = view_->ToPixels({area.x + area.width, area.y, 0});
  // Rows are limited to the window here; columns are clamped later, when the spans are painted.
  int top = std::max(0, int(std::lround(topLeft.y)));
  int bottom = std::min(int(view_->pixelHeight()), int(std::lround(bottomRight.y)));
  float left = std::round(topLeft.x), right = std::round(bottomRight.x);
  std::vector<float> rects;
  for (int py = top; py < bottom; py += 2) {
    // The last strip is a single row when the height is odd.
    int py1 = std::min(py + 2, bottom);
    // The world height at the rows' middle: pixels run down, the world up.
    float y = area.y + area.height - ((float(py + py1) / 2 - topLeft.y) / ppu);
    std::vector<std::pair<float, float>> cuts;
    for (const Hole& h : holes) {
      float dy = (y - h.center.y) / h.hy;
      // The strip passes above or below this hole. It also keeps the square root below from
      // getting a negative number.
      if (dy * dy >= 1) continue;
      // Half the ellipse's width at this height. With hx 50 and hy 100, a strip 60 above the
      // centre has dy 0.6, and 50 * 0.8 gives 40.
      float dx = h.hx * std::sqrt(1 - dy * dy);
      float a = view_->ToPixels({h.center.x - dx, y, 0}).x;
      float b = view_->ToPixels({h.center.x + dx, y, 0}).x;
      cuts.emplace_back(std::round(a), std::round(b));
    }
    // From left to right, so one sweep can merge holes that overlap.
    std::sort(cuts.begin(), cuts.end());
    float x = left;
    auto emit = [&](float xa, float xb) {
      if (xb <= xa) return;
      rects.insert(rects.end(), {xa, float(py), xb, float(py1)});
    };
    // With a strip from 0 to 100 and cuts 20-50 and 40-70, this emits 0-20, nothing between the
    // cuts, and after the loop 70-100. The max keeps a hole lying inside another from moving x
    // back.
    for (auto [ca, cb] : cuts) {
      emit(x, std::min(ca, right));
      x = std::max(x, cb);
    }
    emit(x, right);
  }
  PaintOverlay(rects, color, top, bottom);
  ++counts_.overlays;
}

// The overlay's spans as one blended picture, drawn again only when they,
// the colour or the window change (a spotlight stands still most frames).
void SdlPainter::PaintOverlay(const std::vector<float>& spans, Color color, int top, int bottom) {
  const int width = int(view_->pixelWidth()), height = bottom - top;
  // No spans means that the holes left nothing to cover.
  if (spans.empty() || width <= 0 || height <= 0) return;
  SDL_Color c = ToSdl(color);
  const std::array<uint8_t, 4> rgba = {c.r, c.g, c.b, c.a};
  OverlayPicture& o = overlay_;
  bool same = o.texture && o.width == width && o.top == top && o.height == height &&
              o.color == rgba && o.spans == spans;
  if (!same) {
    // A new texture is needed only for a new size; a change of spans, colour or top rewrites the
    // pixels of the one at hand.
    if (!o.texture || o.width != width || o.height != height) {
      if (o.texture) SDL_DestroyTexture(o.texture);
      o.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                    width, height);
      if (!o.texture) return;
      SDL_SetTextureBlendMode(o.texture, SDL_BLENDMODE_BLEND);
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(o.texture, nullptr, &pixels, &pitch) != 0) return;
    auto* bytes = static_cast<uint8_t*>(pixels);
    // A locked streaming texture does not promise its old contents, and the holes must be
    // transparent, so all is cleared first. This goes row by row because the pitch may be larger
    // than width * 4.
    for (int y = 0; y < height; ++y) std::fill_n(bytes + size_t(y) * size_t(pitch), width * 4, 0);
    for (size_t i = 0; i + 3 < spans.size(); i += 4) {
      int x0 = std::clamp(int(spans[i]), 0, width), x1 = std::clamp(int(spans[i + 2]), 0, width);
      // Spans are in window rows while the texture starts at top, hence the shift.
      int y0 = std::clamp(int(spans[i + 1]) - top, 0, height);
      int y1 = std::clamp(int(spans[i + 3]) - top, 0, height);
      for (int y = y0; y < y1; ++y) {
        uint8_t* row = bytes + size_t(y) * size_t(pitch);
        // The RGBA32 format means this byte order in memory on any host, so the four bytes can be
        // copied as they are.
        for (int x = x0; x < x1; ++x) std::copy_n(rgba.begin(), 4, row + x * 4);
      }
    }
    SDL_UnlockTexture(o.texture);
    // Recorded once the pixels are written; the next call compares against these to decide whether
    // it can reuse the picture.
    o.width = width;
    o.height = height;
    o.top = top;
    o.color = rgba;
    o.spans = spans;
  }
  SDL_FRect dst{0, float(top), float(width), float(height)};
  SDL_RenderCopyF(renderer_, o.texture, nullptr, &dst);
}

void SdlPainter::DrawCanvas(Canvas& canvas) { DrawCanvasTree(canvas.transform(), canvas); }

// Draws a node's graphics before its children, so children lie over their parents and later
// siblings over earlier ones. An inactive or dying object hides its whole subtree.
void SdlPainter::DrawCanvasTree(Transform& node, Canvas& root) {
  GameObject* object = node.gameObject();
  if (!object->activeInHierarchy() || object->destroyPending()) return;
  // The root is exempt from the test below, because a canvas that sorts on its own would otherwise
  // skip itself.
  if (object != root.gameObject()) {
    // A nested canvas with its own sorting has its own place in the draw list.
    if (auto* nested = object->GetComponent<Canvas>(); nested && nested->drawsOnItsOwn()) return;
  }
  for (Graphic* g : object->GetComponents<Graphic>()) {
    if (!g->isActiveAndEnabled()) continue;
    std::optional<Rect> clip = RectMask::WorldClipOf(*object);
    if (clip) {
      // Masked away entirely, so the graphic is skipped.
      if (clip->width <= 0 || clip->height <= 0) continue;
      // The clip's upper-left corner: y + height is the top in the world, where y runs up.
      Vector2 a = view_->ToPixels({clip->x, clip->y + clip->height, 0});
      Vector2 b = view_->ToPixels({clip->x + clip->width, clip->y, 0});
      SDL_Rect pixels{int(std::floor(a.x)), int(std::floor(a.y)), int(std::ceil(b.x - a.x)),
                      int(std::ceil(b.y - a.y))};
      SetClip(&pixels);
    }
    DrawGraphic(*g);
    // Back to the camera's view, so that the next graphic is not cut by this one's mask.
    if (clip) SetClip(nullptr);
  }
  for (Transform* child : node.children()) DrawCanvasTree(*child, root);
}

void SdlPainter::DrawGraphic(Graphic& g) {
  auto* rt = g.GetComponent<RectTransform>();
  if (!rt) return;
  Rect r = rt->rect();
  Vector2 lo{r.x, r.y}, hi{r.x + r.width, r.y + r.height};
  Matrix4 m = g.transform().localToWorldMatrix();
  Color color = g.drawColor();
  if (auto* image = dynamic_cast<Image*>(&g)) {
    if (color.a <= 0 || r.width <= 0 || r.height <= 0) return;
    ++counts_.uiGraphics;
    if (!image->sprite()) {
      // An image without a sprite but with a path was meant to show a picture, so it gets a
      // labelled box instead of a plain fill.
      if (image->spritePath().empty()) {
        Quad(m, lo, hi, color);  // a plain panel: fades, dims, backgrounds
      } else {
        Box(m, lo, hi, PlaceholderColor(g.gameObject()->name) * color, g.gameObject()->name);
        ++counts_.placeholders;
      }
      return;
    }
    SDL_Texture* texture = textures_.Get(image->sprite()->file);
    if (!texture) {
      Box(m, lo, hi, PlaceholderColor(g.gameObject()->name) * color, g.gameObject()->name);
      ++counts_.placeholders;
      return;
    }
    if (image->preserveAspect && image->sprite()->height > 0 && r.height > 0) {
      float aspect = float(image->sprite()->width) / float(image->sprite()->height);
      Vector2 size{r.width, r.height};
      // Shrinks the side that is too long and keeps the picture centred. A square sprite in a 200
      // by 100 rectangle has aspect 1 against 2, so its width becomes 100.
      if (size.x / size.y > aspect)
        size.x = size.y * aspect;
      else
        size.y = size.x / aspect;
      Vector2 c{r.x + r.width / 2, r.y + r.height / 2};
      lo = c - size / 2;
      hi = c + size / 2;
    }
    Quad(m, lo, hi, color, texture);
    return;
  }
  if (auto* text = dynamic_cast<pb::Text*>(&g)) {
    ++counts_.uiGraphics;
    // The same anchor picks the point in the rectangle and the point of the text box laid on it,
    // so centred text that is too tall overflows equally above and below.
    Vector2 f = AnchorFraction(text->alignment);
    Vector2 at{lo.x + f.x * r.width, lo.y + f.y * r.height};
    Text(ReadableTextMatrix(m, (lo + hi) / 2), at, text->text, text->fontPath,
         float(text->FittedFontSize()), text->alignment, AlignmentOf(text->alignment), color,
         r.width);
  }
}

}  // namespace pb
