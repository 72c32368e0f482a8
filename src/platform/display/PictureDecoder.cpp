#include "platform/display/PictureDecoder.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "platform/core/Files.h"
#include "platform/motion/Clock.h"
#include "platform/runtime/DeliveryQueue.h"

namespace fennimar {

/// What the application's thread and the worker share. The worker holds it too, so that a decoder may be disposed
/// while a picture is decoding: the worker then finishes that one, whose delivery falls silent, and ends.
struct PictureDecoder::Worker {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::pair<std::uint64_t, Work>> queue;
    bool isDecoding = false;
    bool isStopping = false;
    // Both are set before the thread starts, and the worker only copies them.
    std::shared_ptr<DeliveryInbox> inbox;
    Weak<PictureDecoder> decoder;
};

void PictureDecoder::decode(std::string bytes, OnDecoded onDecoded) {
    start([bytes = std::move(bytes)] { return Bitmap::decode(bytes); }, std::move(onDecoded));
}

void PictureDecoder::decodeFile(std::filesystem::path path, OnDecoded onDecoded) {
    start([path = std::move(path)] { return Bitmap::decode(readFile(path).value_or("")); }, std::move(onDecoded));
}

void PictureDecoder::work(const std::shared_ptr<Worker>& worker) {
    std::unique_lock lock(worker->mutex);
    while (true) {
        worker->changed.wait(lock, [&] { return worker->isStopping || !worker->queue.empty(); });
        if (worker->isStopping) return;
        auto [job, decode] = std::move(worker->queue.front());
        worker->queue.pop_front();
        worker->isDecoding = true;
        lock.unlock();

        // The delivery holds only a `Weak`, since the inbox drops it on this thread once the application has gone.
        auto bitmap = std::make_shared<std::optional<Bitmap>>(decode());
        decode = nullptr;
        worker->inbox->post([decoder = worker->decoder, job, bitmap] {
            if (PictureDecoder* alive = decoder.get()) alive->finish(job, *bitmap);
        });

        lock.lock();
        worker->isDecoding = false;
        worker->changed.notify_all();
    }
}

void PictureDecoder::start(Work work, OnDecoded onDecoded) {
    if (!_worker) {
        _worker = std::make_shared<Worker>();
        _worker->inbox = deliveries().inbox();
        _worker->decoder = this;
        // Never joined: ending the application does not wait for the picture in hand.
        std::thread(&PictureDecoder::work, _worker).detach();
    }
    dropAbandoned();
    const std::uint64_t job = ++_lastJob;
    _waiting.emplace(job, std::move(onDecoded));
    {
        const std::lock_guard lock(_worker->mutex);
        _worker->queue.emplace_back(job, std::move(work));
    }
    _worker->changed.notify_all();
    if (_waitsForWorkers && !_awaiting) _awaiting = clock().every(0, guarded(&PictureDecoder::awaitWorker));
}

void PictureDecoder::dropAbandoned() {
    std::set<std::uint64_t> abandoned;
    std::erase_if(_waiting, [&](const auto& waiting) {
        if (waiting.second) return false;
        abandoned.insert(waiting.first);
        return true;
    });
    if (abandoned.empty()) return;
    const std::lock_guard lock(_worker->mutex);
    std::erase_if(_worker->queue, [&](const auto& queued) { return abandoned.contains(queued.first); });
}

void PictureDecoder::awaitWorker() {
    _awaiting.cancel();
    if (!_waitsForWorkers) return;
    std::unique_lock lock(_worker->mutex);
    _worker->changed.wait(lock, [this] { return _worker->queue.empty() && !_worker->isDecoding; });
}

void PictureDecoder::finish(std::uint64_t job, std::optional<Bitmap>& bitmap) {
    const auto waiting = _waiting.find(job);
    if (waiting == _waiting.end()) return;
    const OnDecoded onDecoded = std::move(waiting->second);
    _waiting.erase(waiting);
    onDecoded(bitmap);
}

void PictureDecoder::onDispose() {
    _awaiting.cancel();
    _waiting.clear();
    if (_worker) {
        {
            const std::lock_guard lock(_worker->mutex);
            _worker->isStopping = true;
            _worker->queue.clear();
        }
        _worker->changed.notify_all();
    }
    Single::onDispose();
}

} // namespace fennimar
