#include "platform/audio/packed_pcm.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace platform {

namespace {

// Samples per block: each block picks its own predictor and code, so a sound whose
// character changes (a noisy strike, then a ringing tail) is packed well throughout.
constexpr std::size_t kBlock = 1024;
constexpr int kOrders = 4;
constexpr int kOrderBits = 2;
constexpr int kShiftBits = 5;
constexpr int kMaxShift = 20;
// A quotient this large is sent as the plain value instead of in unary.
constexpr unsigned kEscape = 24;
// Wide enough for what any predictor misses a 16-bit sample by (at most 8 × 32768,
// doubled by the sign fold).
constexpr int kRawBits = 21;

// The sample the predictor of `order` expects at i, from the samples of the same
// channel before it (silence before the start).
int Predict(int order, const std::int16_t* x, std::size_t i, std::size_t stride) {
  const auto back = [&](std::size_t steps) -> int {
    return i >= steps * stride ? x[i - steps * stride] : 0;
  };
  switch (order) {
    case 0:
      return 0;
    case 1:
      return back(1);
    case 2:
      return 2 * back(1) - back(2);
    default:
      return 3 * back(1) - 3 * back(2) + back(3);
  }
}

// Folds the sign into the lowest bit: 0, -1, 1, -2, … become 0, 1, 2, 3, …
std::uint32_t Fold(int miss) {
  return miss >= 0 ? 2u * static_cast<std::uint32_t>(miss)
                   : 2u * static_cast<std::uint32_t>(-miss) - 1u;
}

int Unfold(std::uint32_t code) {
  return (code & 1u) != 0 ? -static_cast<int>((code + 1u) >> 1) : static_cast<int>(code >> 1);
}

std::size_t CodeBits(std::uint32_t code, int shift) {
  const std::uint32_t quotient = code >> shift;
  return quotient < kEscape ? quotient + 1 + static_cast<std::size_t>(shift) : kEscape + kRawBits;
}

// Bits written lowest first.
class BitWriter {
 public:
  void Put(std::uint32_t value, int count) {
    bits_ |= static_cast<std::uint64_t>(value) << used_;
    used_ += count;
    while (used_ >= 8) {
      bytes_.push_back(static_cast<std::uint8_t>(bits_));
      bits_ >>= 8;
      used_ -= 8;
    }
  }
  void Ones(unsigned count) {
    for (; count >= 16; count -= 16) Put(0xFFFF, 16);
    if (count > 0) Put((1u << count) - 1u, static_cast<int>(count));
  }
  void Code(std::uint32_t code, int shift) {
    const std::uint32_t quotient = code >> shift;
    if (quotient < kEscape) {
      Ones(quotient);
      Put(0, 1);
      Put(code & ((1u << shift) - 1u), shift);
    } else {
      Ones(kEscape);
      Put(code, kRawBits);
    }
  }
  std::vector<std::uint8_t> Finish() {
    if (used_ > 0) bytes_.push_back(static_cast<std::uint8_t>(bits_));
    bytes_.shrink_to_fit();
    return std::move(bytes_);
  }

 private:
  std::vector<std::uint8_t> bytes_;
  std::uint64_t bits_ = 0;
  int used_ = 0;
};

class BitReader {
 public:
  explicit BitReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  std::uint32_t Get(int count) {
    Fill(count);
    const auto value = static_cast<std::uint32_t>(bits_ & ((std::uint64_t{1} << count) - 1));
    Skip(count);
    return value;
  }
  std::uint32_t Code(int shift) {
    Fill(kEscape + 1);
    const auto quotient = static_cast<unsigned>(std::countr_one(bits_));
    if (quotient >= kEscape) {
      Skip(kEscape);
      return Get(kRawBits);
    }
    Skip(static_cast<int>(quotient) + 1);
    return quotient << shift | Get(shift);
  }

 private:
  void Skip(int count) {
    bits_ >>= count;
    have_ -= count;
  }
  void Fill(int count) {
    while (have_ < count && next_ < bytes_.size()) {
      bits_ |= static_cast<std::uint64_t>(bytes_[next_++]) << have_;
      have_ += 8;
    }
  }
  const std::vector<std::uint8_t>& bytes_;
  std::size_t next_ = 0;
  std::uint64_t bits_ = 0;
  int have_ = 0;
};

}  // namespace

PackedPcm PackedPcm::Pack(const Pcm& pcm) {
  PackedPcm packed;
  packed.sampleRate_ = pcm.sampleRate;
  packed.channels_ = pcm.channels;
  packed.samples_ = pcm.samples.size();
  const std::size_t stride = static_cast<std::size_t>(std::max(1, pcm.channels));
  const std::int16_t* x = pcm.samples.data();
  BitWriter out;
  std::vector<std::uint32_t> codes(kBlock);
  for (std::size_t first = 0; first < packed.samples_; first += kBlock) {
    const std::size_t count = std::min(kBlock, packed.samples_ - first);
    int bestOrder = 0;
    int bestShift = 0;
    std::size_t bestBits = std::numeric_limits<std::size_t>::max();
    for (int order = 0; order < kOrders; ++order) {
      std::uint64_t sum = 0;
      for (std::size_t i = 0; i < count; ++i) {
        codes[i] = Fold(x[first + i] - Predict(order, x, first + i, stride));
        sum += codes[i];
      }
      // The best shift sits next to the bit width of the mean code.
      const int guess = std::max(0, static_cast<int>(std::bit_width(sum / count)) - 1);
      for (int shift = std::max(0, guess - 1); shift <= std::min(kMaxShift, guess + 1); ++shift) {
        std::size_t bits = 0;
        for (std::size_t i = 0; i < count; ++i) bits += CodeBits(codes[i], shift);
        if (bits < bestBits) {
          bestBits = bits;
          bestOrder = order;
          bestShift = shift;
        }
      }
    }
    out.Put(static_cast<std::uint32_t>(bestOrder), kOrderBits);
    out.Put(static_cast<std::uint32_t>(bestShift), kShiftBits);
    for (std::size_t i = first; i < first + count; ++i) {
      out.Code(Fold(x[i] - Predict(bestOrder, x, i, stride)), bestShift);
    }
  }
  packed.bits_ = out.Finish();
  return packed;
}

Pcm PackedPcm::Unpack() const {
  Pcm pcm;
  pcm.sampleRate = sampleRate_;
  pcm.channels = channels_;
  pcm.samples.resize(samples_);
  const std::size_t stride = static_cast<std::size_t>(std::max(1, channels_));
  std::int16_t* x = pcm.samples.data();
  BitReader in(bits_);
  for (std::size_t first = 0; first < samples_; first += kBlock) {
    const int order = static_cast<int>(in.Get(kOrderBits));
    const int shift = static_cast<int>(in.Get(kShiftBits));
    const std::size_t end = std::min(samples_, first + kBlock);
    for (std::size_t i = first; i < end; ++i) {
      x[i] = static_cast<std::int16_t>(Predict(order, x, i, stride) + Unfold(in.Code(shift)));
    }
  }
  return pcm;
}

}  // namespace platform
