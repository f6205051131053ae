#include "engine/SdlSpriteEngine.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <thread>

#include "engine/RendererChoice.h"
#include "engine/SdlFonts.h"
#include "engine/SdlVideo.h"
#include "engine/TextEdge.h"
#include "engine/TextLimits.h"
#include "platform/MediaFile.h"
#include "platform/PathResolver.h"

namespace corv::engine {
namespace {

// The frame's pixel format: what X11 and SDL's renderers show without conversion.
constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_RGB888;
constexpr Uint32 kAlphaFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kGlRenderer = 0x1F01;  // GL_RENDERER

std::shared_ptr<SDL_Surface> Owned(SDL_Surface* surface) {
  return std::shared_ptr<SDL_Surface>(surface, SDL_FreeSurface);
}

// The slots of DrawRecord: what drew, then which of its draws in the frame this is.
constexpr std::uint64_t kSpriteSlot = 1ull << 56;
constexpr std::uint64_t kTextSlot = 2ull << 56;
constexpr std::uint64_t kFillSlot = 3ull << 56;

// Positions stay within the 32-bit range however far a sprite is moved.
int MovedBy(int position, long long step) {
  const long long moved = position + step;
  return static_cast<int>(std::clamp<long long>(moved, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

SDL_Color ColourOf(Colour colour) {
  return SDL_Color{static_cast<Uint8>(colour & 0xFF), static_cast<Uint8>((colour >> 8) & 0xFF),
                   static_cast<Uint8>((colour >> 16) & 0xFF), 0xFF};
}

// A machine without a GPU render node can only rasterise OpenGL in software; knowing that
// spares the probe below (a tenth of a second on such a machine).
bool HasRenderNode() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

// Asks a throw-away OpenGL context which rasteriser draws: only real hardware is worth the
// GL path, a software rasteriser costs more CPU than SDL's own software renderer.
bool OpenGlIsHardware() {
  if (!HasRenderNode()) return false;
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!probe) return false;
  bool hardware = false;
  if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    hardware = name && !IsSoftwareRasteriser(reinterpret_cast<const char*>(name));
    SDL_GL_DeleteContext(context);
  }
  SDL_DestroyWindow(probe);
  return hardware;
}

// Only a file that may be read and whose header fits it reaches SDL's decoder.
SDL_Surface* LoadBmp(const std::string& file) {
  const std::optional<std::vector<std::uint8_t>> bytes =
      platform::ReadMediaFile(file, platform::MediaKind::kBitmap);
  if (!bytes) return nullptr;
  return SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
}

PixelSource SourceOf(const SDL_Surface& surface) {
  return {static_cast<const std::uint32_t*>(surface.pixels), surface.w, surface.h,
          surface.pitch / static_cast<int>(sizeof(std::uint32_t))};
}

// A decoded picture made ready to draw: opaque, colour-keyed on its top-left pixel, or (a
// picture with an alpha channel that is not opaque) blended by its alpha. The pixels are first
// converted as SDL would convert them for its own blit, so they draw exactly as SDL drew them.
std::shared_ptr<const RunPicture> PrepareForDraw(SDL_Surface* decoded, bool opaque) {
  const bool blended = !opaque && decoded->format->Amask != 0;
  SDL_Surface* converted =
      SDL_ConvertSurfaceFormat(decoded, blended ? kAlphaFormat : kFrameFormat, 0);
  if (!converted) return nullptr;
  std::shared_ptr<const RunPicture> picture;
  if (!SDL_MUSTLOCK(converted)) {
    const PixelSource source = SourceOf(*converted);
    picture =
        std::make_shared<const RunPicture>(blended  ? RunPicture::Blended(source)
                                           : opaque ? RunPicture::Opaque(source)
                                                    : RunPicture::Keyed(source, source.pixels[0]));
  }
  SDL_FreeSurface(converted);
  return picture;
}

// The glyphs SDL_ttf renders (ARGB8888 in the text's colour, the coverage in the alpha) with the
// edge that lets them read on any water.
std::shared_ptr<SDL_Surface> WithEdge(const SDL_Surface& glyphs, Colour colour, int size) {
  const EdgedText edged =
      WithTextEdge(static_cast<const std::uint32_t*>(glyphs.pixels), glyphs.w, glyphs.h,
                   glyphs.pitch / static_cast<int>(sizeof(std::uint32_t)), colour, size);
  std::shared_ptr<SDL_Surface> picture =
      Owned(SDL_CreateRGBSurfaceWithFormat(0, edged.width, edged.height, 32, kAlphaFormat));
  if (!picture) return nullptr;
  for (int y = 0; y < edged.height; ++y) {
    std::copy_n(edged.pixels.begin() + static_cast<std::ptrdiff_t>(y) * edged.width, edged.width,
                reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(picture->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * picture->pitch));
  }
  return picture;
}

}  // namespace

SdlSpriteEngine::SdlSpriteEngine(platform::TickClock& clock, std::string windowTitle)
    : clock_(clock), windowTitle_(std::move(windowTitle)) {}

SdlSpriteEngine::SdlSpriteEngine(platform::TickClock& clock, SDL_Surface* target,
                                 PointerSource pointer)
    : clock_(clock), target_(target), pointer_(std::move(pointer)) {}

SdlSpriteEngine::~SdlSpriteEngine() { Close(); }

// Without a renderer nothing converts the window's mouse positions to frame pixels, so this
// watch does what a renderer's logical size would: every event is converted as it is queued.
// Either way it holds them to the frame: a press in a black bar lands on the frame's edge.
int SdlSpriteEngine::ToFramePixels(void* engine, SDL_Event* event) {
  const auto& self = *static_cast<const SdlSpriteEngine*>(engine);
  const Uint32 window = self.window_ ? SDL_GetWindowID(self.window_) : 0;
  // Through a renderer, its logical size has already made frame pixels of the positions; what
  // is left is holding them to the frame.
  int width = self.frameWidth_, height = self.frameHeight_;
  if (window && !self.renderer_) SDL_GetWindowSize(self.window_, &width, &height);
  const Letterbox box = FitFrame(width, height, self.frameWidth_, self.frameHeight_);
  if (event->type == SDL_MOUSEMOTION && event->motion.windowID == window) {
    const FramePoint at = WindowToFrame(box, event->motion.x, event->motion.y);
    event->motion.x = at.x;
    event->motion.y = at.y;
    event->motion.xrel = static_cast<Sint32>(static_cast<float>(event->motion.xrel) / box.scale);
    event->motion.yrel = static_cast<Sint32>(static_cast<float>(event->motion.yrel) / box.scale);
  } else if ((event->type == SDL_MOUSEBUTTONDOWN || event->type == SDL_MOUSEBUTTONUP) &&
             event->button.windowID == window) {
    const FramePoint at = WindowToFrame(box, event->button.x, event->button.y);
    event->button.x = at.x;
    event->button.y = at.y;
  }
  return 1;
}

void SdlSpriteEngine::Close() {
  if (watching_) SDL_DelEventWatch(ToFramePixels, this);
  watching_ = false;
  ForgetFrame();
  DropDraws();
  damage_.reset();
  if (frame_) SDL_FreeSurface(frame_);
  frameTarget_ = PixelTarget{};
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  frame_ = nullptr;
  output_ = nullptr;
  outputPixels_ = nullptr;
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  pacer_.reset();
  video_.reset();
}

bool SdlSpriteEngine::OpenDisplay(int width, int height, int, std::string_view) {
  if (frame_) return true;
  if (width <= 0 || height <= 0) return false;
  if (!target_ && !OpenWindow(width, height)) {
    Close();
    return false;
  }
  const bool opened = renderer_ ? SDL_RenderSetLogicalSize(renderer_, width, height) == 0 &&
                                      OpenFrame(width, height)
                                : BindOutput(width, height);
  if (opened) {
    SDL_FillRect(frame_, nullptr, SDL_MapRGB(frame_->format, 0, 0, 0));
    frameWidth_ = width;
    frameHeight_ = height;
    damage_.emplace(width, height);
    if (window_) {
      SDL_AddEventWatch(ToFramePixels, this);
      watching_ = true;
    }
    return true;
  }
  Close();
  return false;
}

bool SdlSpriteEngine::OpenWindow(int width, int height) {
  video_ = std::make_unique<SdlVideo>();
  if (!video_->Ok()) return false;
  const bool gpu = OpenGlIsHardware();
  if (!gpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The window starts at the desktop's place and size: without a window manager to make it
  // full screen (a bare X server) it still covers the desktop.
  SDL_Rect desktop{0, 0, width, height};
  SDL_GetDisplayBounds(0, &desktop);
  const Uint32 flags =
      SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS | (gpu ? SDL_WINDOW_OPENGL : 0);
  window_ =
      SDL_CreateWindow(windowTitle_.c_str(), desktop.x, desktop.y, desktop.w, desktop.h, flags);
  if (!window_) return false;
  // Without a GPU the frame goes to the window's own pixels, which SDL hands to the X server
  // as they are; a renderer would only add a copy of the frame.
  if (gpu) {
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) return false;
  }
  SDL_ShowCursor(cursorVisible_ ? SDL_ENABLE : SDL_DISABLE);

  SDL_DisplayMode mode{};
  const int refresh = SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
  SDL_RendererInfo info{};
  // The software renderer lists vsync among what it can do but never waits for the display.
  const bool vsync = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                     (info.flags & SDL_RENDERER_SOFTWARE) == 0 &&
                     (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  // With vsync the present itself waits for the display; the pacer only keeps a broken vsync
  // from running faster than the display, so it leaves the vsync wait some room.
  const FramePacer::Clock::duration period = FramePacer::PeriodForRate(refresh);
  pacer_.emplace(vsync ? period * 9 / 10 : period);
  return true;
}

bool SdlSpriteEngine::OpenFrame(int width, int height) {
  texture_ = SDL_CreateTexture(renderer_, kFrameFormat, SDL_TEXTUREACCESS_STREAMING, width, height);
  return texture_ && LockFrame();
}

SDL_Surface* SdlSpriteEngine::Output() const {
  return target_ ? target_ : SDL_GetWindowSurface(window_);
}

// Without a renderer the frame is the output's own pixels when the output has the frame's size
// and format, so that nothing needs copying at the flip; otherwise it is a surface of its own
// that the flip scales onto the output.
bool SdlSpriteEngine::BindOutput(int width, int height) {
  SDL_Surface* output = Output();
  if (!output) return false;
  if (frame_) SDL_FreeSurface(frame_);
  direct_ = output->w == width && output->h == height && output->format->format == kFrameFormat &&
            !SDL_MUSTLOCK(output);
  frame_ = direct_ ? SDL_CreateRGBSurfaceWithFormatFrom(output->pixels, width, height, 32,
                                                        output->pitch, kFrameFormat)
                   : SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFrameFormat);
  output_ = output;
  outputPixels_ = output->pixels;
  ForgetFrame();
  if (!frame_) {
    frameTarget_ = PixelTarget{};
    return false;
  }
  frameTarget_ = PixelTarget{static_cast<std::uint32_t*>(frame_->pixels), width, height,
                             frame_->pitch / static_cast<int>(sizeof(std::uint32_t))};
  return true;
}

// Drawing goes straight into the texture's own pixels, which spares the flip a copy of the
// frame. The renderers keep a streaming texture's pixels from one lock to the next, so what was
// drawn before a flip is still there after it.
bool SdlSpriteEngine::LockFrame() {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return false;
  if (frame_ && frame_->pixels == pixels && frame_->pitch == pitch) return true;
  int width = 0, height = 0;
  SDL_QueryTexture(texture_, nullptr, nullptr, &width, &height);
  if (frame_) SDL_FreeSurface(frame_);
  ForgetFrame();
  frame_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, kFrameFormat);
  if (!frame_) return false;
  frameTarget_ = PixelTarget{static_cast<std::uint32_t*>(pixels), width, height,
                             pitch / static_cast<int>(sizeof(std::uint32_t))};
  return true;
}

int SdlSpriteEngine::CreateSprite() {
  Sprite sprite;
  sprite.frameChanged = clock_.GetTickCount();
  sprites_.push_back(std::move(sprite));
  spriteDraws_.push_back(0);
  return static_cast<int>(sprites_.size());
}

SdlSpriteEngine::Sprite* SdlSpriteEngine::At(int sprite) {
  if (sprite < 1 || sprite > static_cast<int>(sprites_.size())) return nullptr;
  return &sprites_[static_cast<std::size_t>(sprite - 1)];
}

const SdlSpriteEngine::Picture* SdlSpriteEngine::CurrentFrame(int sprite) {
  Sprite* s = At(sprite);
  if (!s) return nullptr;
  const auto frame = s->frames.find(s->current);
  return frame != s->frames.end() && frame->second ? &frame->second : nullptr;
}

void SdlSpriteEngine::LoadSpriteFrame(int sprite, int frame, std::string_view path, int key) {
  Sprite* s = At(sprite);
  if (!s || frame < 1) return;
  s->frames[frame] = LoadPicture(path, key == kKeyOpaque);
}

SdlSpriteEngine::Picture SdlSpriteEngine::LoadPicture(std::string_view path, bool opaque) {
  const std::optional<std::string> file = platform::ResolvePath(path);
  if (!file) {
    missing_.Note(path);
    return nullptr;
  }
  auto cached = pictures_.find({*file, opaque});
  if (cached != pictures_.end()) return cached->second;
  ++decodes_;
  Picture picture;
  if (SDL_Surface* decoded = LoadBmp(*file)) {
    if (decoded->w > 0 && decoded->h > 0) picture = PrepareForDraw(decoded, opaque);
    SDL_FreeSurface(decoded);
  }
  pictures_.emplace(std::make_pair(*file, opaque), picture);
  return picture;
}

void SdlSpriteEngine::SetSpriteFrame(int sprite, int frame) {
  if (Sprite* s = At(sprite)) {
    s->current = frame;
    s->frameChanged = clock_.GetTickCount();
  }
}

void SdlSpriteEngine::SetSpriteRate(int sprite, int rate) {
  if (Sprite* s = At(sprite)) s->rate = rate;
}

bool SdlSpriteEngine::FrameDue(int sprite) {
  const Sprite* s = At(sprite);
  if (!s) return false;
  const std::uint32_t elapsed = clock_.GetTickCount() - s->frameChanged;
  return s->rate <= 0 || elapsed >= static_cast<std::uint32_t>(s->rate);
}

void SdlSpriteEngine::NextFrame(int sprite) {
  Sprite* s = At(sprite);
  if (!s) return;
  const int last = s->frames.empty() ? 1 : s->frames.rbegin()->first;
  s->current = s->current >= last ? 1 : s->current + 1;
  s->frameChanged = clock_.GetTickCount();
}

void SdlSpriteEngine::SetSpriteX(int sprite, int x) {
  if (Sprite* s = At(sprite)) s->x = x;
}

void SdlSpriteEngine::SetSpriteY(int sprite, int y) {
  if (Sprite* s = At(sprite)) s->y = y;
}

void SdlSpriteEngine::MoveSpriteX(int sprite, int dx) {
  if (Sprite* s = At(sprite)) s->x = MovedBy(s->x, dx);
}

void SdlSpriteEngine::MoveSpriteY(int sprite, int dy) {
  if (Sprite* s = At(sprite)) s->y = MovedBy(s->y, -static_cast<long long>(dy));
}

int SdlSpriteEngine::GetSpriteX(int sprite) {
  const Sprite* s = At(sprite);
  return s ? s->x : 0;
}

int SdlSpriteEngine::GetSpriteY(int sprite) {
  const Sprite* s = At(sprite);
  return s ? s->y : 0;
}

bool SdlSpriteEngine::SpriteHit(int sprite) {
  const Picture* picture = CurrentFrame(sprite);
  if (!picture) return false;
  const Sprite& s = *At(sprite);
  const FramePoint mouse = pointer_ ? pointer_() : WindowPointer();
  const long long right = static_cast<long long>(s.x) + (*picture)->Width();
  const long long bottom = static_cast<long long>(s.y) + (*picture)->Height();
  return mouse.x >= s.x && mouse.x < right && mouse.y >= s.y && mouse.y < bottom;
}

FramePoint SdlSpriteEngine::WindowPointer() const {
  if (!window_ || !frame_) return {-1, -1};
  int x = 0, y = 0, width = 0, height = 0;
  SDL_GetMouseState(&x, &y);
  SDL_GetWindowSize(window_, &width, &height);
  return WindowToFrame(FitFrame(width, height, frameWidth_, frameHeight_), x, y);
}

void SdlSpriteEngine::ClearScreen(Colour colour) {
  if (!frame_) return;
  const SDL_Color c = ColourOf(colour);
  Record(DrawRecord::Kind::kFill, kFillSlot | fillDraws_++, nullptr,
         SDL_MapRGB(frame_->format, c.r, c.g, c.b), WholeFrame(), true);
}

PixelRect SdlSpriteEngine::WholeFrame() const { return {0, 0, frame_->w, frame_->h}; }

void SdlSpriteEngine::DrawSprite(int sprite) {
  const Picture* picture = CurrentFrame(sprite);
  if (!picture || !frame_) return;
  const Sprite& s = *At(sprite);
  const PixelRect place = PixelRect::Placed(s.x, s.y, (*picture)->Width(), (*picture)->Height());
  const PixelRect whole = WholeFrame();
  if (!place.Overlaps(whole)) return;
  std::uint16_t& drawn = spriteDraws_[static_cast<std::size_t>(sprite - 1)];
  const std::uint64_t slot = kSpriteSlot | static_cast<std::uint64_t>(sprite) << 16 | drawn;
  if (drawn < 0xFFFF) ++drawn;
  Record(DrawRecord::Kind::kPicture, slot, *picture, 0, place,
         (*picture)->IsSolid() && place.Intersected(whole) == whole);
}

void SdlSpriteEngine::Record(DrawRecord::Kind kind, std::uint64_t slot,
                             std::shared_ptr<const void> content, std::uint32_t fill,
                             const PixelRect& place, bool coversFrame) {
  draws_.push_back({slot, kind, content.get(), fill, place, coversFrame});
  held_.push_back(std::move(content));
}

void SdlSpriteEngine::SetTextFont(std::string_view name, int size, int weight, bool italic,
                                  bool underline, bool strikeout) {
  font_ =
      TextFont{std::string(name), ClampTextSize(size), weight >= 600, italic, underline, strikeout};
}

void SdlSpriteEngine::DrawText(std::string_view text, int x, int y, Colour colour) {
  if (!frame_) return;
  const int budget = TextWidthBudget(x, frame_->w);
  if (budget == 0 || y >= frame_->h) return;
  const int style = (font_.bold ? 1 : 0) | (font_.italic ? 2 : 0) | (font_.underline ? 4 : 0) |
                    (font_.strikeout ? 8 : 0);
  TextKey key{font_.name, font_.size, style, std::string(text), colour & 0xFFFFFF, budget};
  const TextPicture* picture = texts_.Find(key);
  if (!picture) picture = &texts_.Insert(std::move(key), RenderText(text, budget, colour));
  if (!*picture) return;
  const PixelRect place = PixelRect::Placed(x, y, (*picture)->w, (*picture)->h);
  if (!place.Overlaps(WholeFrame())) return;
  Record(DrawRecord::Kind::kText, kTextSlot | textDraws_++, *picture, 0, place, false);
}

SdlSpriteEngine::TextPicture SdlSpriteEngine::RenderText(std::string_view text, int widthBudget,
                                                         Colour colour) {
  ++textRenders_;
  if (!fonts_) fonts_ = std::make_unique<SdlFonts>();
  TTF_Font* font = fonts_->Font(font_.name, font_.size, font_.bold, font_.italic);
  if (!font) return nullptr;
  TTF_SetFontStyle(font, (font_.underline ? TTF_STYLE_UNDERLINE : 0) |
                             (font_.strikeout ? TTF_STYLE_STRIKETHROUGH : 0));
  // No glyph is narrower than a quarter pixel at any size the engine draws, so this many
  // characters always cover the budget; measuring the rest would be wasted work.
  std::string shown(
      text.substr(0, Utf8PrefixBytes(text, 4 * static_cast<std::size_t>(widthBudget))));
  int extent = 0, count = 0;
  if (TTF_MeasureUTF8(font, shown.c_str(), widthBudget, &extent, &count) != 0) return nullptr;
  shown.resize(Utf8PrefixBytes(shown, static_cast<std::size_t>(count)));
  if (shown.empty()) return nullptr;
  const TextPicture glyphs = Owned(TTF_RenderUTF8_Blended(font, shown.c_str(), ColourOf(colour)));
  return glyphs ? WithEdge(*glyphs, colour, font_.size) : nullptr;
}

void SdlSpriteEngine::FlipScreen() {
  texts_.EndFrame();
  if (!frame_) {
    DropDraws();
    return;
  }
  if (!renderer_ && !FollowOutput()) {
    LoseFrame();
    return;
  }
  ComposeFrame();
  if (renderer_) {
    PresentThroughRenderer();
  } else {
    PresentOnOutput();
  }
}

// The window's pixels are made anew when its size changes; the frame is then bound to the new
// ones before it is composed.
bool SdlSpriteEngine::FollowOutput() {
  SDL_Surface* output = Output();
  const bool moved = !output || output != output_ || output->pixels != outputPixels_;
  return !moved || BindOutput(frame_->w, frame_->h);
}

void SdlSpriteEngine::PresentOnOutput() {
  if (!direct_) ShowScaled(*output_);
  WaitForFlipSlot();
  if (window_) SDL_UpdateWindowSurface(window_);
}

void SdlSpriteEngine::ShowScaled(SDL_Surface& output) {
  const Letterbox box = FitFrame(output.w, output.h, frame_->w, frame_->h);
  if (box.x > 0 || box.y > 0 || box.width < output.w || box.height < output.h) {
    SDL_FillRect(&output, nullptr, SDL_MapRGB(output.format, 0, 0, 0));
  }
  SDL_Rect place{box.x, box.y, box.width, box.height};
  SDL_BlitScaled(frame_, nullptr, &output, &place);
}

// Only the parts of the frame where this frame's draws differ from the last frame's are drawn
// again, tile row by tile row; each tile from the last draw that hides it wholly, in the order
// drawn.
void SdlSpriteEngine::ComposeFrame() {
  if (frameLost_) {
    damage_->MarkAll();
  } else {
    changes_.Mark(shownDraws_, draws_, *damage_);
  }
  damage_->TakeRects(damageRects_);
  for (std::size_t first = 0; first < damageRects_.size();) {
    std::size_t end = first;
    while (end < damageRects_.size() && damageRects_[end].top == damageRects_[first].top) ++end;
    ComposeBand(first, end);
    first = end;
  }
  std::swap(shownDraws_, draws_);
  std::swap(shownHeld_, held_);
  DropDraws();
  frameLost_ = false;
}

// The changed rectangles first .. end - 1 of one tile row. Neighbouring tiles that start at the
// same draw are composed together.
void SdlSpriteEngine::ComposeBand(std::size_t firstRect, std::size_t endRect) {
  const int top = damageRects_[firstRect].top;
  const int bottom = damageRects_[firstRect].bottom;
  bandDraws_.clear();
  bandOpaque_.clear();
  for (const DrawRecord& draw : draws_) {
    if (draw.place.top >= bottom || draw.place.bottom <= top) continue;
    bandDraws_.push_back(&draw);
    bandOpaque_.push_back(OpaqueColumns(draw, top, bottom));
  }
  constexpr int kTile = DamageGrid::kTile;
  for (std::size_t r = firstRect; r < endRect; ++r) {
    const PixelRect& rect = damageRects_[r];
    int left = rect.left;
    std::size_t from = FirstShownDraw(left, std::min(left + kTile, rect.right));
    for (int tile = left + kTile; tile < rect.right; tile += kTile) {
      const std::size_t tileFrom = FirstShownDraw(tile, std::min(tile + kTile, rect.right));
      if (tileFrom == from) continue;
      ComposeArea({left, top, tile, bottom}, from);
      left = tile;
      from = tileFrom;
    }
    ComposeArea({left, top, rect.right, bottom}, from);
  }
}

// The last of the tile row's draws that hides the columns left .. right - 1 wholly; the first
// draw where none does.
std::size_t SdlSpriteEngine::FirstShownDraw(int left, int right) const {
  for (std::size_t d = bandDraws_.size(); d > 0; --d) {
    const RunPicture::Columns& opaque = bandOpaque_[d - 1];
    if (opaque.left <= left && opaque.right >= right) return d - 1;
  }
  return 0;
}

void SdlSpriteEngine::ComposeArea(const PixelRect& area, std::size_t fromDraw) {
  for (std::size_t d = fromDraw; d < bandDraws_.size(); ++d) {
    if (bandDraws_[d]->place.Overlaps(area)) Replay(*bandDraws_[d], area);
  }
}

RunPicture::Columns SdlSpriteEngine::OpaqueColumns(const DrawRecord& draw, int top, int bottom) {
  switch (draw.kind) {
    case DrawRecord::Kind::kFill:
      return top >= draw.place.top && bottom <= draw.place.bottom
                 ? RunPicture::Columns{draw.place.left, draw.place.right}
                 : RunPicture::Columns{};
    case DrawRecord::Kind::kPicture:
      return static_cast<const RunPicture*>(draw.content)
          ->OpaqueColumns(top, bottom, draw.place.left, draw.place.top);
    case DrawRecord::Kind::kText:
      break;
  }
  return {};
}

void SdlSpriteEngine::Replay(const DrawRecord& draw, const PixelRect& clip) {
  SDL_Rect area{clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top};
  switch (draw.kind) {
    case DrawRecord::Kind::kFill:
      SDL_FillRect(frame_, &area, draw.fill);
      break;
    case DrawRecord::Kind::kPicture:
      static_cast<const RunPicture*>(draw.content)
          ->Draw(frameTarget_, draw.place.left, draw.place.top, clip);
      break;
    case DrawRecord::Kind::kText: {
      SDL_SetClipRect(frame_, &area);
      SDL_Rect place{draw.place.left, draw.place.top, 0, 0};
      SDL_BlitSurface(static_cast<SDL_Surface*>(const_cast<void*>(draw.content)), nullptr, frame_,
                      &place);
      SDL_SetClipRect(frame_, nullptr);
      break;
    }
  }
}

// The frame's pixels no longer hold what was last composed: the next frame is composed whole.
void SdlSpriteEngine::ForgetFrame() {
  frameLost_ = true;
  shownDraws_.clear();
  shownHeld_.clear();
}

void SdlSpriteEngine::DropDraws() {
  draws_.clear();
  held_.clear();
  std::fill(spriteDraws_.begin(), spriteDraws_.end(), 0);
  textDraws_ = 0;
  fillDraws_ = 0;
}

void SdlSpriteEngine::LoseFrame() {
  SDL_LogError(SDL_LOG_CATEGORY_RENDER, "The display's frame is lost: %s", SDL_GetError());
  if (frame_) SDL_FreeSurface(frame_);
  frame_ = nullptr;
  frameTarget_ = PixelTarget{};
  ForgetFrame();
  DropDraws();
}

void SdlSpriteEngine::PresentThroughRenderer() {
  SDL_UnlockTexture(texture_);
  if (!FrameCoversOutput()) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0xFF);
    SDL_RenderClear(renderer_);
  }
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  WaitForFlipSlot();
  SDL_RenderPresent(renderer_);
  if (!LockFrame()) LoseFrame();
}

// Only where the frame leaves black bars around it need the whole output be cleared first.
bool SdlSpriteEngine::FrameCoversOutput() const {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
  const Letterbox box = FitFrame(width, height, frame_->w, frame_->h);
  return box.x <= 0 && box.y <= 0 && box.width >= width && box.height >= height;
}

void SdlSpriteEngine::WaitForFlipSlot() {
  if (!pacer_) return;
  const FramePacer::Clock::time_point now = FramePacer::Clock::now();
  const FramePacer::Clock::time_point slot = pacer_->NextFlip(now);
  if (slot > now) std::this_thread::sleep_until(slot);
}

void SdlSpriteEngine::SetCursorVisible(bool visible) {
  cursorVisible_ = visible;
  if (window_) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace corv::engine
