/*
 * Turns frames into an MP3 in memory with LAME, and an MP3 back into frames with mpg123, both as
 * floats at kSampleRate. Each call opens an encoder or decoder of its own, held by a unique_ptr
 * that closes it when an exception is thrown too. The only state that calls share is the lock
 * around opening an encoder; the encoding itself runs outside it.
 */
#include "bake/audio/mp3.h"

#include <lame/lame.h>
#include <mpg123.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kQuality = 3;  // of 0 to 9: about 170 kbit/s

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder OpenEncoder() {
  // Opening fills tables that all encoders share.
  static std::mutex tables;
  const std::lock_guard lock(tables);
  Encoder encoder(lame_init(), lame_close);
  lame_set_in_samplerate(encoder.get(), kSampleRate);
  lame_set_out_samplerate(encoder.get(), kSampleRate);
  lame_set_VBR(encoder.get(), vbr_default);
  lame_set_VBR_q(encoder.get(), kQuality);
  if (lame_init_params(encoder.get()) < 0) throw std::runtime_error("the MP3 encoder refuses its settings");
  return encoder;
}

}  // namespace

std::string EncodeMp3(const Audio& audio) {
  const Encoder encoder = OpenEncoder();
  // The encoder's own worst case, with room for the last frames.
  std::string file(audio.size() * 5 / 4 + 2 * 7200, '\0');
  auto* bytes = reinterpret_cast<unsigned char*>(file.data());
  // For 48000 frames this is 60000 + 14400 = 74400 bytes.
  const int room = static_cast<int>(file.size());
  const int body = lame_encode_buffer_interleaved_ieee_float(
      encoder.get(), reinterpret_cast<const float*>(audio.data()), static_cast<int>(audio.size()), bytes, room);
  // An error from the first call is passed on as the tail, without a flush, so that the one check
  // below catches both. The flush may use only the room that the body left.
  const int tail = body < 0 ? body : lame_encode_flush(encoder.get(), bytes + body, room - body);
  if (tail < 0) throw std::runtime_error("the MP3 encoder failed");
  file.resize(body + tail);
  // The first frame was left blank for the header, which can only be written now.
  lame_get_lametag_frame(encoder.get(), bytes, file.size());
  return file;
}

Audio DecodeMp3(std::string_view file) {
  const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
  mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  mpg123_format_none(decoder.get());
  // With all other formats cleared, this is the only one the decoder may give, so the bytes can be
  // read straight into Frames.
  mpg123_format(decoder.get(), kSampleRate, MPG123_STEREO, MPG123_ENC_FLOAT_32);
  mpg123_open_feed(decoder.get());
  mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char*>(file.data()), file.size());

  Audio audio;
  Audio chunk(kSampleRate);
  int status = MPG123_OK;
  // mpg123 reports a new format before the first sound, so that status must keep the loop going.
  while (status == MPG123_OK || status == MPG123_NEW_FORMAT) {
    size_t bytes = 0;
    status = mpg123_read(decoder.get(), chunk.data(), chunk.size() * sizeof(Frame), &bytes);
    audio.insert(audio.end(), chunk.begin(), chunk.begin() + bytes / sizeof(Frame));
  }
  // A decoder fed by hand can't know that no more will come, so running out of input is a normal
  // end.
  if (status != MPG123_DONE && status != MPG123_NEED_MORE) throw std::runtime_error("the MP3 cannot be decoded");
  return audio;
}

}  // namespace bake
