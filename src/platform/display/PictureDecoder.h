#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Instances.h"
#include "platform/display/Bitmap.h"
#include "platform/motion/Animation.h"

namespace fennimar {

/// Decodes pictures on one worker thread and hands them over through the delivery queue: between frames, in the order
/// asked for. Nothing on the application's thread ever waits for a picture, not even disposing the decoder.
class PictureDecoder : public Single<PictureDecoder> {
public:
    /// Gets nothing for a picture that cannot be read. It may move the bitmap away.
    using OnDecoded = Callback<std::optional<Bitmap>&>;

    void decode(std::string bytes, OnDecoded onDecoded);
    void decodeFile(std::filesystem::path path, OnDecoded onDecoded);

    /// Makes the next frame wait for the worker, so that on a manual clock loading always takes the same time.
    void setWaitsForWorkers(bool waits) { _waitsForWorkers = waits; }
    bool isBusy() const { return !_waiting.empty(); }

protected:
    void onDispose() override;

private:
    struct Worker;
    using Work = std::function<std::optional<Bitmap>()>;

    static void work(const std::shared_ptr<Worker>& worker);

    void start(Work work, OnDecoded onDecoded);
    /// Takes the pictures whose asker has gone out of the worker's queue before they are decoded.
    void dropAbandoned();
    void awaitWorker();
    void finish(std::uint64_t job, std::optional<Bitmap>& bitmap);

    std::shared_ptr<Worker> _worker;
    std::map<std::uint64_t, OnDecoded> _waiting;
    std::uint64_t _lastJob = 0;
    Scheduled _awaiting;
    bool _waitsForWorkers = false;
};

} // namespace fennimar
