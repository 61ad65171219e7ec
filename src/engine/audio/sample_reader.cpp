/*
 * Turns MP3 and WAV data into stereo float frames that can be read from any position. Opening
 * makes a reader, whose constructor finds the sample rate and frame count, and drops it if these
 * are out of range. WAV samples are converted straight from memory, while MP3 goes through
 * libmpg123, which pulls its bytes through two callbacks. The MP3 reader tracks where its decoder
 * stands, so reads that follow one another need no seek.
 */
#include "engine/audio/sample_reader.h"

#include <mpg123.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string_view>

#include "platform/storage/files.h"

namespace engine {
namespace {

using File = std::shared_ptr<const std::string>;

constexpr int kLowestSampleRate = 8000, kHighestSampleRate = 192000;

// Copied rather than cast, as the bytes may not be aligned for `T`. The caller makes sure that
// `offset + sizeof(T)` lies within `bytes`.
template <class T>
T LittleEndian(std::string_view bytes, size_t offset) {
  static_assert(std::endian::native == std::endian::little);
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

class WavReader : public SampleReader {
 public:
  explicit WavReader(File file) : _file(std::move(file)) {
    constexpr size_t kFileHeader = 12, kChunkHeader = 8;
    std::string_view rest = std::string_view(*_file).substr(std::min(kFileHeader, _file->size()));
    while (rest.size() >= kChunkHeader) {
      // `substr` cuts a chunk that claims more than is left down to the bytes there are, so a
      // truncated file still plays that far.
      const std::string_view body = rest.substr(kChunkHeader, LittleEndian<uint32_t>(rest, 4));
      if (rest.starts_with("fmt ")) ReadFormat(body);
      if (rest.starts_with("data")) _samples = body;
      // Chunks are padded to an even size: a body of 5 bytes moves on by 8 + 5 + 1 = 14. `min`
      // covers a last pad that is absent.
      rest.remove_prefix(std::min(rest.size(), kChunkHeader + body.size() + body.size() % 2));
    }
    // An incomplete last frame is dropped: 10 bytes of stereo are 5 samples, so 2 frames.
    if (_channels > 0) frameCount = _samples.size() / sizeof(int16_t) / _channels;
  }

  void Read(int64_t first, std::span<StereoFrame> frames) override {
    for (StereoFrame& frame : frames) {
      // The comparison serves as the channel index: 0 for mono, which puts the one channel on both
      // sides, and 1 otherwise.
      frame = first < frameCount ? StereoFrame{Sample(first, 0), Sample(first, _channels > 1)} : StereoFrame{};
      ++first;
    }
  }

 private:
  void ReadFormat(std::string_view format) {
    constexpr size_t kFormatSize = 16;
    constexpr int kPcm = 1;
    if (format.size() < kFormatSize) return;
    if (LittleEndian<uint16_t>(format, 0) != kPcm || LittleEndian<uint16_t>(format, 14) != 16) return;
    _channels = LittleEndian<uint16_t>(format, 2);
    sampleRate = LittleEndian<int32_t>(format, 4);
  }

  float Sample(int64_t frame, int channel) const {
    // Samples are interleaved: frame 3, channel 1 of a stereo file starts at byte (3 * 2 + 1) * 2
    // = 14.
    return LittleEndian<int16_t>(_samples, (frame * _channels + channel) * sizeof(int16_t)) / 32768.0f;
  }

  File _file;
  // Points into `*_file`, which has to be held for as long as this is read.
  std::string_view _samples;
  int _channels = 0;
};

// The bytes of an MP3, in memory or on disk.
class Mp3Bytes {
 public:
  explicit Mp3Bytes(File file) : _file(std::move(file)), _size(static_cast<off_t>(_file->size())) {}
  explicit Mp3Bytes(FileStretch stretch) : _stretch(std::move(stretch)), _size(_stretch.size) {}

  off_t Size() const { return _size; }
  size_t Copy(char* into, size_t count, off_t from) const {
    // Clamped at the end: of 100 bytes, 50 asked for from 90 give 10, and from 100 or beyond give
    // 0.
    count = std::min<size_t>(count, std::max<off_t>(_size - from, 0));
    return _file ? _file->copy(into, count, from) : _stretch.file->Read(_stretch.offset + from, {into, count});
  }

 private:
  File _file;
  FileStretch _stretch;
  off_t _size;
};

class Mp3Reader : public SampleReader {
 public:
  Mp3Reader(Mp3Bytes bytes, Sides sides) : _bytes(std::move(bytes)), _leftOnly(sides == Sides::LeftOnly) {
    mpg123_handle* decoder = _decoder.get();
    if (!decoder) return;
    const long leftOnly = _leftOnly ? MPG123_MONO_LEFT : 0;
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_SKIP_ID3V2 | leftOnly, 0);
    // After a seek, the frames before it are decoded first: a frame's data may begin several frames back (a quiet
    // passage of a variable-rate song packs many into one), and short of them it decodes to silence.
    mpg123_param(decoder, MPG123_PREFRAMES, 16, 0);
    mpg123_format_none(decoder);
    // The only format allowed, at whatever rate the file has, so `Decode` can count on 32-bit
    // floats.
    mpg123_format2(decoder, 0, _leftOnly ? MPG123_MONO : MPG123_STEREO, MPG123_ENC_FLOAT_32);
    mpg123_replace_reader_handle(decoder, ReadBytes, SeekBytes, nullptr);
    long rate = 0;
    if (mpg123_open_handle(decoder, this) != MPG123_OK) return;
    if (mpg123_getformat(decoder, &rate, nullptr, nullptr) != MPG123_OK) return;
    // Without a gapless header the length is only a guess until every frame has been counted.
    long encoderDelay = -1;
    mpg123_getstate(decoder, MPG123_ENC_DELAY, &encoderDelay, nullptr);
    if (encoderDelay < 0) mpg123_scan(decoder);
    sampleRate = static_cast<int>(rate);
    // An unknown length comes back negative, which `IfPlayable` turns away.
    frameCount = mpg123_length(decoder);
  }

  void Read(int64_t first, std::span<StereoFrame> frames) override {
    const size_t decoded = first < frameCount && MoveTo(first) ? Decode(frames) : 0;
    std::ranges::fill(frames.subspan(decoded), StereoFrame{});
  }

 private:
  // A seek decodes several blocks to warm up, so a short way forwards is quicker to walk.
  bool MoveTo(int64_t frame) {
    constexpr int64_t kLongestWalk = 4096;
    // From 1000, frame 1500 is reached by decoding 256 and then 244 frames into `_skipped`; 900
    // and 6000 are sought.
    if (frame < _next || frame > _next + kLongestWalk) _next = mpg123_seek(_decoder.get(), frame, SEEK_SET);
    while (_next >= 0 && _next < frame) {
      if (Decode(std::span(_skipped).first(std::min<size_t>(_skipped.size(), frame - _next))) == 0) break;
    }
    return _next == frame;
  }

  size_t Decode(std::span<StereoFrame> frames) {
    const size_t frameBytes = _leftOnly ? sizeof(float) : sizeof(StereoFrame);
    size_t bytes = 0;
    mpg123_read(_decoder.get(), frames.data(), frames.size() * frameBytes, &bytes);
    const size_t decoded = bytes / frameBytes;
    if (_leftOnly) {
      // One float for each frame, at the front: spread from the back, so that none is overwritten before it is read.
      const auto* left = reinterpret_cast<const float*>(frames.data());
      // With three values, the last goes to floats 4 and 5, the middle one to 2 and 3, the first
      // to 0 and 1.
      for (size_t i = decoded; i-- > 0;) {
        const float value = left[i];
        frames[i] = {value, value};
      }
    }
    // Walks and reads both pass through here, which keeps `_next` at the decoder's place.
    _next += static_cast<int64_t>(decoded);
    return decoded;
  }

  static ssize_t ReadBytes(void* handle, void* buffer, size_t size) {
    auto& self = *static_cast<Mp3Reader*>(handle);
    const size_t count = self._bytes.Copy(static_cast<char*>(buffer), size, self._offset);
    self._offset += count;
    // 0 tells the decoder that the file has ended.
    return count;
  }

  static off_t SeekBytes(void* handle, off_t offset, int from) {
    auto& self = *static_cast<Mp3Reader*>(handle);
    const off_t size = self._bytes.Size();
    // With a size of 1000, -128 from the end gives 872. A target outside the file returns -1 and
    // leaves `_offset` where it was.
    const off_t target = offset + (from == SEEK_SET ? 0 : from == SEEK_CUR ? self._offset : size);
    return target < 0 || target > size ? -1 : self._offset = target;
  }

  Mp3Bytes _bytes;
  bool _leftOnly;
  off_t _offset = 0;
  int64_t _next = 0;  // the frame that the decoder gives next
  std::array<StereoFrame, 256> _skipped;
  // Declared last, so it is destroyed first, while the bytes its callbacks use still exist.
  std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> _decoder{mpg123_new(nullptr, nullptr), mpg123_delete};
};

}  // namespace

namespace {

std::unique_ptr<SampleReader> IfPlayable(std::unique_ptr<SampleReader> reader) {
  const bool playable =
      reader->frameCount > 0 && reader->sampleRate >= kLowestSampleRate && reader->sampleRate <= kHighestSampleRate;
  return playable ? std::move(reader) : nullptr;
}

}  // namespace

// `file` must not be null. `sides` matters to MP3 alone: a WAV gives both sides regardless.
std::unique_ptr<SampleReader> SampleReader::Open(File file, Sides sides) {
  if (file->starts_with("RIFF")) return IfPlayable(std::make_unique<WavReader>(std::move(file)));
  return IfPlayable(std::make_unique<Mp3Reader>(Mp3Bytes(std::move(file)), sides));
}

std::unique_ptr<SampleReader> SampleReader::Open(FileStretch file, Sides sides) {
  if (!file.file || file.offset < 0 || file.size <= 0) return nullptr;
  return IfPlayable(std::make_unique<Mp3Reader>(Mp3Bytes(std::move(file)), sides));
}

}  // namespace engine
