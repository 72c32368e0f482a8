/*
 * Adds up the recorded damage that an older buffer missed, or gives the whole target where the
 * records do not reach back far enough.
 */
#include "platform/render/DamageHistory.h"

#include "platform/render/Damage.h"

namespace fennimar {

std::vector<Rect> DamageHistory::lacking(const std::vector<Rect>& damage, int age, Size target) const {
    if (age < 1 || static_cast<std::size_t>(age) > _shown.size()) return {Rect::ofSize(target)};
    if (age == 1) return damage;
    std::vector<Rect> since = damage;
    // At age 3 the buffer missed the two latest records, which are added to `damage`.
    for (auto frame = _shown.end() - (age - 1); frame != _shown.end(); ++frame)
        since.insert(since.end(), frame->begin(), frame->end());
    return Damage::merged(std::move(since), target);
}

void DamageHistory::record(std::vector<Rect> damage) {
    _shown.push_back(std::move(damage));
    while (_shown.size() > static_cast<std::size_t>(OLDEST_AGE)) _shown.pop_front();
}

} // namespace fennimar
