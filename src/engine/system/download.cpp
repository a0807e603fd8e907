/*
 * Fetches a URL through libcurl on a worker thread, which stores the contents or an error text and
 * then sets `done`. The worker builds a Transfer, whose Run steps curl while OnData gathers what
 * arrives, and ThrowIfFailed turns a bad outcome into an exception. Destroying the Download
 * requests a stop, which ends the loop in Run.
 */
#include "engine/system/download.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kPollMilliseconds = 100;

/// One request, driven in short steps so that it can be cancelled at any moment.
class Transfer {
 public:
  Transfer(const std::string& url, DownloadLimits limits) : sizeLimit(limits.bytes) {
    if (!request || !driver) throw std::runtime_error("Downloads are not available");
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, curl_strnequal(url.c_str(), "https:", 6) ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_FAILONERROR, 1L);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Curl takes a timeout of 0 as none at all, so the least is 1 ms; the default 15 s becomes
    // 15000.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1, Ceil(limits.seconds * 1000))));
    Set(CURLOPT_WRITEFUNCTION, &Transfer::OnData);
    Set(CURLOPT_WRITEDATA, this);
    // Comes last: if a Set above throws, the destructor does not run, so the handle must not be in
    // the driver yet.
    curl_multi_add_handle(driver.get(), request.get());
  }
  ~Transfer() { curl_multi_remove_handle(driver.get(), request.get()); }

  std::string Run(std::stop_token stop, std::atomic<float>& progress) {
    // Cuts a poll short on a stop request, which could otherwise go unnoticed for up to 100 ms.
    // Curl allows curl_multi_wakeup to be called from another thread.
    const std::stop_callback wakeOnStop(stop, [this] { curl_multi_wakeup(driver.get()); });
    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(driver.get(), &running) == CURLM_OK && running) {
      progress = Fraction();
      curl_multi_poll(driver.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    ThrowIfFailed();
    return std::move(received);
  }

 private:
  void Set(CURLoption option, auto value) {
    if (const CURLcode result = curl_easy_setopt(request.get(), option, value))
      throw std::runtime_error(curl_easy_strerror(result));
  }

  static size_t OnData(char* data, size_t, size_t size, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    // Returning fewer bytes than were offered makes curl give up with CURLE_WRITE_ERROR, which
    // ThrowIfFailed reports as a file too large.
    if (transfer.received.size() + size > transfer.sizeLimit) return 0;
    transfer.received.append(data, size);
    return size;
  }

  float Fraction() const {
    curl_off_t total = 0;
    curl_easy_getinfo(request.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    return total > 0 ? Clamp01(static_cast<float>(received.size()) / static_cast<float>(total)) : 0;
  }

  void ThrowIfFailed() const {
    int remaining = 0;
    const CURLMsg* outcome = curl_multi_info_read(driver.get(), &remaining);
    // No message means that the transfer did not finish: it was stopped, or the driver itself
    // failed.
    if (!outcome) throw std::runtime_error("The download was broken off");
    if (outcome->data.result == CURLE_WRITE_ERROR) throw std::runtime_error("The file is too large");
    if (outcome->data.result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(outcome->data.result));
  }

  // Members are destroyed in reverse order, so the request is freed before its driver.
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver{curl_multi_init(), curl_multi_cleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request{curl_easy_init(), curl_easy_cleanup};
  size_t sizeLimit;
  std::string received;
};

}  // namespace

Download::Download(std::string url, DownloadLimits limits) {
  static std::once_flag libraryStarted;
  std::call_once(libraryStarted, curl_global_init, CURL_GLOBAL_DEFAULT);
  worker = std::jthread([this, url = std::move(url), limits](std::stop_token stop) {
    try {
      contents = Transfer(url, limits).Run(stop, progress);
    } catch (const std::exception& failure) {
      error = failure.what();
    }
    // Set last: a reader that sees it true also sees the finished contents or error.
    done = true;
  });
}

}  // namespace engine
