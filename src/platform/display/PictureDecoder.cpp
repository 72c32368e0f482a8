#include "platform/display/PictureDecoder.h"

#include "platform/core/Files.h"
#include "platform/motion/Clock.h"

namespace fennimar {

void PictureDecoder::decode(std::string bytes, OnDecoded onDecoded) {
    start([bytes = std::move(bytes)] { return Bitmap::decode(bytes); }, std::move(onDecoded));
}

void PictureDecoder::decodeFile(std::filesystem::path path, OnDecoded onDecoded) {
    start([path = std::move(path)] { return Bitmap::decode(readFile(path).value_or("")); }, std::move(onDecoded));
}

void PictureDecoder::start(std::function<std::optional<Bitmap>()> work, OnDecoded onDecoded) {
    _jobs.push_back({std::async(std::launch::async, std::move(work)), std::move(onDecoded)});
    if (!_polling) _polling = clock().every(0, guarded(&PictureDecoder::deliver));
}

void PictureDecoder::deliver() {
    const auto isReady = [this](const Job& job) {
        return _waitsForWorkers || job.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    for (auto waiting = _jobs.size(); waiting > 0 && isBusy() && isReady(_jobs.front()); --waiting) {
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        auto bitmap = job.result.get();
        job.onDecoded(bitmap);
    }
    if (!isBusy()) _polling.cancel();
}

void PictureDecoder::onDispose() {
    _jobs.clear();
    Single::onDispose();
}

} // namespace fennimar
