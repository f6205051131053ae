#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace corv::engine {

// What makes two rendered texts the same picture.
struct TextKey {
  std::string font;
  int size = 0;
  int style = 0;
  std::string text;
  std::int32_t colour = 0;
  int width = 0;  // the most pixels of the text that can show

  friend bool operator<(const TextKey& a, const TextKey& b) {
    return std::tie(a.font, a.size, a.style, a.text, a.colour, a.width) <
           std::tie(b.font, b.size, b.style, b.text, b.colour, b.width);
  }
};

// Rendered texts kept from frame to frame: a text drawn again unchanged is not rasterised again,
// and a text not drawn during a whole frame (the clock's last second) is dropped at the flip. At
// most `capacity` texts are held; a new one beyond that pushes out the least recently drawn.
template <typename Picture>
class TextCache {
 public:
  explicit TextCache(std::size_t capacity) : capacity_(capacity) {}

  // The cached picture of the text, marked as drawn in this frame; nullptr when not cached.
  const Picture* Find(const TextKey& key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUse = ++useCount_;
    it->second.frame = frame_;
    return &it->second.picture;
  }

  const Picture& Insert(TextKey key, Picture picture) {
    if (entries_.size() >= capacity_) DropLeastRecent();
    Entry& entry =
        entries_.insert_or_assign(std::move(key), Entry{std::move(picture)}).first->second;
    entry.lastUse = ++useCount_;
    entry.frame = frame_;
    return entry.picture;
  }

  // Called once per flip: drops every text that was not drawn since the previous flip.
  void EndFrame() {
    std::erase_if(entries_, [this](const auto& item) { return item.second.frame != frame_; });
    ++frame_;
  }

  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    Picture picture;
    std::uint64_t lastUse = 0;
    std::uint64_t frame = 0;
  };

  void DropLeastRecent() {
    auto oldest = entries_.begin();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    }
    if (oldest != entries_.end()) entries_.erase(oldest);
  }

  std::size_t capacity_;
  std::map<TextKey, Entry> entries_;
  std::uint64_t useCount_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace corv::engine
