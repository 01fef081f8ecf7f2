#include "audio/FileAudioCapture.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <vector>

#include "system/SystemFailure.h"

namespace zandurex {

namespace {

constexpr std::chrono::milliseconds tick{100};

}  // namespace

FileAudioCapture::FileAudioCapture(const std::filesystem::path& path) {
  SF_INFO info{};
  file_.reset(sf_open(path.c_str(), SFM_READ, &info));
  if (!file_ || info.channels <= 0 || info.samplerate <= 0) {
    throw SystemFailure::notAvailable("файл " + path.string() +
                                      " не открылся как звук: " + sf_strerror(file_.get()));
  }
  format_ = {PcmSampleFormat::float32, true, static_cast<std::uint32_t>(info.channels),
             static_cast<double>(info.samplerate)};
}

FileAudioCapture::~FileAudioCapture() { stop(); }

CaptureStart FileAudioCapture::startBlocks(CaptureIOProc::BlockHandler onBlock,
                                           CaptureEndHandler) {
  std::lock_guard guard(lock_);
  if (timer_) return CaptureStart::alreadyRunning;
  timer_ = std::make_unique<SerialExecutor>();
  timer_->post([this, onBlock = std::move(onBlock)](std::stop_token stop) { play(stop, onBlock); });
  return CaptureStart::started;
}

void FileAudioCapture::stopCapture() {
  std::unique_ptr<SerialExecutor> timer;
  {
    std::lock_guard guard(lock_);
    timer = std::move(timer_);
  }
  timer.reset();  // stops the playback and waits for it
}

void FileAudioCapture::play(std::stop_token stop, const CaptureIOProc::BlockHandler& onBlock) {
  const auto chunk = static_cast<std::uint32_t>(format_.sampleRate * 0.1);
  std::mutex sleeping;
  std::condition_variable_any wake;
  auto due = std::chrono::steady_clock::now();
  while (!stop.stop_requested()) {
    std::vector<float> frames(static_cast<std::size_t>(chunk) * format_.channelCount);
    const sf_count_t read = sf_readf_float(file_.get(), frames.data(), chunk);
    if (read <= 0) return;  // the end of the file, or a read error
    OwnedPCMBlock block;
    block.format = format_;
    block.frameCount = static_cast<std::uint32_t>(read);
    block.buffers.push_back(
        {format_.channelCount,
         std::vector<std::byte>(static_cast<std::size_t>(read) * format_.bytesPerFrame())});
    std::memcpy(block.buffers[0].bytes.data(), frames.data(), block.buffers[0].bytes.size());
    onBlock(std::move(block));
    due += tick;
    std::unique_lock lock(sleeping);
    wake.wait_until(lock, stop, due, [] { return false; });
  }
}

}  // namespace zandurex
