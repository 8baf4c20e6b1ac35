// Ogg Vorbis encoding: feeds the analysis buffers in blocks and writes every
// page as it comes out. The libvorbis structs are held by one RAII owner.
#include "tools/game_data/sound_ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace GameData {

namespace {

constexpr std::size_t kBlockFrames = 4096;

class VorbisEncoder {
 public:
  // The encoder keeps a reference to out, so the stream must outlive it.
  VorbisEncoder(int channels, float quality, std::ofstream& out) : channels_(channels), out_(out) {
    vorbis_info_init(&info_);
    // On failure only info has been set up, so only it is cleared; the destructor does not run
    // when the constructor throws.
    if (vorbis_encode_init_vbr(&info_, channels, kSampleRate, quality) != 0) {
      vorbis_info_clear(&info_);
      throw std::runtime_error("Vorbis encoder refused its settings");
    }
    vorbis_comment_init(&comment_);
    vorbis_comment_add_tag(&comment_, "ENCODER", "oxtrekka game_data");
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, 0x4f78);
    ogg_packet header, commentHeader, codeHeader;
    // The three header packets must enter the stream first, in this order, before any audio
    // packet.
    vorbis_analysis_headerout(&dsp_, &comment_, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream_, &header);
    ogg_stream_packetin(&stream_, &commentHeader);
    ogg_stream_packetin(&stream_, &codeHeader);
    // Audio starts on a fresh page, as players expect.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) WritePage(page);
  }

  // Tears down in the reverse order of setup.
  ~VorbisEncoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }

  VorbisEncoder(const VorbisEncoder&) = delete;
  VorbisEncoder& operator=(const VorbisEncoder&) = delete;

  // The end of stream is marked after the last block, so a single call must carry the whole file.
  void Write(const StereoPcm& pcm) {
    for (std::size_t start = 0; start < pcm.Frames(); start += kBlockFrames) {
      // The final block takes only the frames that remain, for example 904 of a 5000-frame clip.
      const std::size_t frames = std::min(kBlockFrames, pcm.Frames() - start);
      float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(frames));
      for (std::size_t i = 0; i < frames; ++i) {
        const float left = pcm.left[start + i];
        const float right = pcm.right[start + i];
        if (channels_ == 2) {
          buffer[0][i] = left;
          buffer[1][i] = right;
        } else {
          // Mono output is the average of the two channels.
          buffer[0][i] = 0.5f * (left + right);
        }
      }
      vorbis_analysis_wrote(&dsp_, static_cast<int>(frames));
      Drain();
    }
    // Writing zero frames tells libvorbis the input is over; the Drain that follows emits the
    // remaining packets, and the flush forces out the last partial page.
    vorbis_analysis_wrote(&dsp_, 0);  // end of stream
    Drain();
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) WritePage(page);
  }

 private:
  // Each finished block goes through analysis and bitrate management, and every complete page is
  // written as soon as it exists.
  void Drain() {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
        ogg_stream_packetin(&stream_, &packet);
        while (ogg_stream_pageout(&stream_, &page) != 0) WritePage(page);
      }
    }
  }

  void WritePage(const ogg_page& page) {
    out_.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out_.write(reinterpret_cast<const char*>(page.body), page.body_len);
  }

  int channels_;
  std::ofstream& out_;
  vorbis_info info_{};
  vorbis_comment comment_{};
  vorbis_dsp_state dsp_{};
  vorbis_block block_{};
  ogg_stream_state stream_{};
};

}  // namespace

// stereo false gives a mono file of the averaged channels.
void WriteOggVorbis(const std::filesystem::path& file, const StereoPcm& pcm, bool stereo, float quality) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + file.string());
  {
    // The inner scope runs the encoder's destructor before the flush and the final check.
    VorbisEncoder encoder(stereo ? 2 : 1, quality, out);
    encoder.Write(pcm);
  }
  out.flush();
  // Checking the stream after the flush catches a failure in any page write, since WritePage
  // itself checks nothing.
  if (!out) throw std::runtime_error("failed writing " + file.string());
}

}  // namespace GameData
