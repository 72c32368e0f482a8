#pragma once

#include <deque>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Instances.h"
#include "platform/display/Bitmap.h"
#include "platform/motion/Animation.h"

namespace fennimar {

/// Decodes pictures on worker threads, and hands them over in later frames, in the order asked for.
class PictureDecoder : public Single<PictureDecoder> {
public:
    /// Gets nothing for a picture that cannot be read. It may move the bitmap away.
    using OnDecoded = Callback<std::optional<Bitmap>&>;

    void decode(std::string bytes, OnDecoded onDecoded);
    void decodeFile(std::filesystem::path path, OnDecoded onDecoded);

    /// Makes the next frame wait for the workers, so that on a manual clock loading always takes the same time.
    void setWaitsForWorkers(bool waits) { _waitsForWorkers = waits; }
    bool isBusy() const { return !_jobs.empty(); }

protected:
    void onDispose() override;

private:
    struct Job {
        std::future<std::optional<Bitmap>> result;
        OnDecoded onDecoded;
    };

    void start(std::function<std::optional<Bitmap>()> work, OnDecoded onDecoded);
    void deliver();

    std::deque<Job> _jobs;
    Scheduled _polling;
    bool _waitsForWorkers = false;
};

} // namespace fennimar
