/*
 * Joins the sprite table, picture loader, text cache, composer and output into one engine. Sprite
 * state goes straight to the table, while draws are handed to the composer, which turns them into
 * pixels only at the flip. OpenDisplay has to succeed first: until the composer exists, clears,
 * draws and texts are dropped. A picture's decoding is waited for when its frame is first drawn or
 * hit-tested, not when it is loaded.
 */
#include "engine/SdlSpriteEngine.h"

#include "engine/TextLimits.h"

namespace corv::engine {
namespace {

// A colour as red + 256 x green + 65536 x blue, as a pixel of the frame (0x00RRGGBB).
std::uint32_t FramePixel(Colour colour) {
  // Swaps the red and blue bytes: Rgb(255, 128, 0) is 0x0080FF and becomes 0xFF8000.
  const auto c = static_cast<std::uint32_t>(colour);
  return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
}

}  // namespace

SdlSpriteEngine::SdlSpriteEngine(platform::TickClock& clock, std::string windowTitle,
                                 SdlOutput::FullScreenRequest askFullScreen)
    : sprites_(clock), output_(std::move(windowTitle), std::move(askFullScreen)) {}

SdlSpriteEngine::SdlSpriteEngine(platform::TickClock& clock, SDL_Surface* target,
                                 PointerSource pointer)
    : sprites_(clock), pointer_(std::move(pointer)), output_(target) {}

SdlSpriteEngine::~SdlSpriteEngine() = default;

bool SdlSpriteEngine::OpenDisplay(int width, int height, int, std::string_view) {
  // A repeated call succeeds without reopening and keeps the first size, whatever size it asks
  // for.
  if (composer_) return true;
  if (!output_.Open(width, height)) return false;
  composer_.emplace(width, height);
  return true;
}

int SdlSpriteEngine::CreateSprite() { return sprites_.Create(); }

void SdlSpriteEngine::LoadSpriteFrame(int sprite, int frame, std::string_view path, int key) {
  // Tested before Load so that no file is asked for on behalf of a sprite or frame number that
  // cannot hold it. The empty optional makes a reloaded frame look up its new picture.
  if (sprites_.At(sprite) && frame >= 1) {
    sprites_.LoadFrame(sprite, frame, {pictures_.Load(path, key == kKeyOpaque), std::nullopt});
  }
}

void SdlSpriteEngine::SetSpriteFrame(int sprite, int frame) { sprites_.SetFrame(sprite, frame); }

void SdlSpriteEngine::SetSpriteRate(int sprite, int rate) { sprites_.SetRate(sprite, rate); }

bool SdlSpriteEngine::FrameDue(int sprite) { return sprites_.FrameDue(sprite); }

void SdlSpriteEngine::NextFrame(int sprite) { sprites_.NextFrame(sprite); }

void SdlSpriteEngine::SetSpriteX(int sprite, int x) { sprites_.SetX(sprite, x); }

void SdlSpriteEngine::SetSpriteY(int sprite, int y) { sprites_.SetY(sprite, y); }

void SdlSpriteEngine::MoveSpriteX(int sprite, int dx) { sprites_.MoveX(sprite, dx); }

void SdlSpriteEngine::MoveSpriteY(int sprite, int dy) { sprites_.MoveY(sprite, dy); }

int SdlSpriteEngine::GetSpriteX(int sprite) { return sprites_.X(sprite); }

int SdlSpriteEngine::GetSpriteY(int sprite) { return sprites_.Y(sprite); }

const SdlSpriteEngine::Picture* SdlSpriteEngine::CurrentPicture(int sprite) const {
  const Frame* frame = sprites_.CurrentFrame(sprite);
  if (!frame) return nullptr;
  // An empty optional means not yet waited for; a stored nullptr means the load failed, so neither
  // outcome is looked up twice. The pointer refers to the result held by the frame's own decoding.
  if (!frame->picture) {
    const SdlPictures::Decoding& decoding = frame->decoding;
    frame->picture = decoding.valid() && decoding.get() ? &decoding.get() : nullptr;
  }
  return *frame->picture;
}

bool SdlSpriteEngine::SpriteHit(int sprite) {
  const Picture* picture = CurrentPicture(sprite);
  if (!picture) return false;
  // At cannot give nullptr here, since a picture was found for this sprite.
  const auto& s = *sprites_.At(sprite);
  const FramePoint mouse = pointer_ ? pointer_() : output_.Pointer();
  return Covers(s.x, s.y, (*picture)->Width(), (*picture)->Height(), mouse);
}

void SdlSpriteEngine::ClearScreen(Colour colour) {
  if (composer_ && output_.IsOpen()) composer_->Clear(FramePixel(colour));
}

void SdlSpriteEngine::DrawSprite(int sprite) {
  const Picture* picture = CurrentPicture(sprite);
  if (!picture || !composer_ || !output_.IsOpen()) return;
  composer_->DrawSprite(sprite, *picture, sprites_.X(sprite), sprites_.Y(sprite));
}

void SdlSpriteEngine::SetTextFont(std::string_view name, int size, int weight, bool italic,
                                  bool underline, bool strikeout) {
  texts_.SetFont(name, size, weight, italic, underline, strikeout);
}

void SdlSpriteEngine::DrawText(std::string_view text, int x, int y, Colour colour) {
  if (!composer_ || !output_.IsOpen()) return;
  const int budget = TextWidthBudget(x, composer_->Width());
  // Leaves before Find, so text starting right of or below the frame is never rendered.
  if (budget == 0 || y >= composer_->Height()) return;
  composer_->DrawText(texts_.Find(text, budget, colour), x, y);
}

void SdlSpriteEngine::FlipScreen() {
  // Runs even without a display, so each flip counts as one frame for the text cache.
  texts_.EndFrame();
  if (!composer_) return;
  const std::optional<SdlOutput::FramePixels> frame = output_.BeginFlip();
  if (!frame) {
    // With no frame to draw into, the queued draws are discarded rather than carried into the next
    // flip.
    composer_->DropDraws();
    return;
  }
  // Has to come before Compose, which otherwise works from what it remembers of the previous
  // frame.
  if (frame->fresh) composer_->Forget();
  const std::vector<PixelRect>& changed = composer_->Compose(frame->pixels);
  output_.Present(changed, composer_->Base());
}

}  // namespace corv::engine
