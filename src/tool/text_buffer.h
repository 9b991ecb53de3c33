#pragma once
// Bytes written at the end of a growing buffer through a pointer: room is made beforehand
// without being filled (as a string's resize would fill it), then the end is moved past what
// was written. The batch puts its answers together in it.

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

namespace lisdor::tool {

class TextBuffer {
 public:
  TextBuffer() = default;
  // A buffer moved from is left empty, without room.
  TextBuffer(TextBuffer&& other) noexcept { *this = std::move(other); }
  TextBuffer& operator=(TextBuffer&& other) noexcept {
    bytes_ = std::move(other.bytes_);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    return *this;
  }

  const char* data() const { return bytes_.get(); }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  void clear() { size_ = 0; }

  // At least n bytes that may be written from the end on; what was written stays.
  char* Room(size_t n) {
    if (capacity_ - size_ < n) Grow(n);
    return bytes_.get() + size_;
  }
  // The end moved to end, a pointer into the room last made.
  void WrittenTo(const char* end) { size_ = static_cast<size_t>(end - bytes_.get()); }

  void Append(std::string_view text) {
    std::memcpy(Room(text.size()), text.data(), text.size());
    size_ += text.size();
  }

 private:
  void Grow(size_t n) {
    size_t capacity = capacity_ == 0 ? 4096 : capacity_ * 2;
    while (capacity - size_ < n) capacity *= 2;
    auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ > 0) std::memcpy(bytes.get(), bytes_.get(), size_);
    bytes_ = std::move(bytes);
    capacity_ = capacity;
  }

  std::unique_ptr<char[]> bytes_;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

}  // namespace lisdor::tool
