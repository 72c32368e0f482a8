/*
 * Reads and writes whole files and spreads jobs over threads, reporting every failure as an
 * exception. A failed job does not stop the others; the error comes once all are done.
 */
#include "tools/bake/Support.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace fennimar::bake {

std::string readFile(const std::filesystem::path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in) fail("{}: cannot be read", file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushing here brings out a late write error, which the stream's destructor would swallow.
    if (!(out << bytes).flush()) fail("{}: cannot be written", file.string());
}

void runInParallel(const std::vector<Job>& jobs) {
    std::atomic<std::size_t> next = 0;
    std::mutex errorsLock;
    // A set lists equal messages once, and in an order that does not depend on the threads.
    std::set<std::string> errors;
    const auto work = [&] {
        // The atomic counter gives each index to one worker alone.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i]();
            } catch (const std::exception& error) {
                const std::scoped_lock lock(errorsLock);
                errors.insert(error.what());
            }
        }
    };
    {
        // At least one worker, since the processor count may be reported as 0. The end of this
        // block joins them all, so `errors` can then be read without the lock.
        std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
        for (auto& worker : workers) worker = std::jthread(work);
    }
    std::string report;
    for (const auto& error : errors) report += (report.empty() ? "" : "\n") + error;
    if (!report.empty()) fail("{}", report);
}

} // namespace fennimar::bake
