/*
 * Finds a chain by its key or builds it, and shares it among those who ask. The maps hold weak
 * pointers to slots, and the returned pointers own those slots, so a chain lives exactly as long
 * as it is in use. Two levels of locking divide the work: mutex_ covers the maps and the counter,
 * and each slot's own mutex covers its build.
 */
#include "jobcolour/chain_cache.h"

#include "imaging/chains.h"

#include <algorithm>
#include <bit>

namespace ov::jobcolour {
namespace {

void mix(std::size_t& seed, std::uint64_t value)
{
    seed ^= std::hash<std::uint64_t>{}(value) + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2);
}

void mix(std::size_t& seed, const std::optional<imaging::Profile>& profile)
{
    // A missing profile counts as 0. Should a digest be 0 as well, the keys merely share a hash
    // and are told apart by comparison.
    mix(seed, profile ? profile->digest() : 0);
}

void mix(std::size_t& seed, float value)
{
    // The bits are hashed because conversion to an integer would make 0.25 and 0.5 both 0. The
    // explicit 64-bit type picks the integer overload; a 32-bit value would be ambiguous between
    // that one and this.
    mix(seed, std::uint64_t{std::bit_cast<std::uint32_t>(value)});
}

void mix(std::size_t& seed, const imaging::ChainSettings& settings)
{
    mix(seed, settings.printer.digest());
    mix(seed, settings.proofer);
    mix(seed, settings.colorize);
    mix(seed, static_cast<std::uint64_t>(settings.printer_intent));
    mix(seed, static_cast<std::uint64_t>(settings.proofer_intent));
    mix(seed, static_cast<std::uint64_t>(settings.shadow_point));
    mix(seed, static_cast<std::uint64_t>(settings.coarse_grid));
    const imaging::GrayToning& gray = settings.gray;
    for (const std::uint16_t handle : gray.tint_handles)
        mix(seed, std::uint64_t{handle});
    mix(seed, static_cast<std::uint64_t>(gray.range_count));
    for (const float limit : gray.range_limits)
        mix(seed, limit);
    // 2 stands for no contrast. A real contrast of 2 would only share the hash, not the chain.
    mix(seed, gray.contrast ? *gray.contrast : 2.0f);
}

} // namespace

std::size_t ChainKeyHash::operator()(const PrinterChainKey& key) const
{
    std::size_t seed = static_cast<std::size_t>(key.source.space);
    mix(seed, key.source.profile);
    mix(seed, static_cast<std::uint64_t>(key.source.embedded));
    if (key.settings)
        mix(seed, *key.settings);
    return seed;
}

std::size_t ChainKeyHash::operator()(const MonitorChainKey& key) const
{
    std::size_t seed = static_cast<std::size_t>(key.source);
    mix(seed, key.monitor.digest());
    mix(seed, key.settings);
    return seed;
}

template <class Key, class Value>
std::shared_ptr<const Value> ChainCache::find_or_build(Map<Key, Value>& map, const Key& key,
                                                       const std::function<Value()>& build)
{
    std::shared_ptr<Slot<Value>> slot;
    {
        const std::lock_guard lock(mutex_);
        // Entries whose holders have gone are cleared here, at the next request to the same map.
        std::erase_if(map, [](const auto& entry) { return entry.second.expired(); });
        std::weak_ptr<Slot<Value>>& entry = map[key];
        slot = entry.lock();
        if (!slot) {
            // The empty slot enters the map before mutex_ is released, so a second asker finds it
            // and waits on its lock instead of making another.
            slot = std::make_shared<Slot<Value>>();
            entry = slot;
        }
    }
    {
        // Whoever comes first builds; the others wait here, and the map stays free for other keys.
        const std::lock_guard building(slot->building);
        if (!slot->value) {
            // If build throws, value stays empty and the lock is released. An asker already
            // waiting then finds no value and builds in its turn.
            slot->value.emplace(build());
            // mutex_ is taken here while the slot's lock is held. The reverse must not happen, or
            // two threads could block each other; that is why the block above lets go of mutex_
            // before waiting for a slot.
            const std::lock_guard lock(mutex_);
            ++builds_;
        }
    }
    // The holder keeps the slot, and with it the map's entry, alive.
    return std::shared_ptr<const Value>(slot, &*slot->value);
}

ChainCache::PrinterChain ChainCache::printer_chain(const PrinterChainKey& key)
{
    return find_or_build<PrinterChainKey, imaging::PrintChain>(printer_, key, [&] {
        return key.settings ? imaging::make_print_chain(key.source, *key.settings)
                            : imaging::make_print_chain(key.source);
    });
}

ChainCache::MonitorChain ChainCache::monitor_chain(const MonitorChainKey& key)
{
    return find_or_build<MonitorChainKey, imaging::Transform>(
        monitor_, key, [&] { return imaging::BuildMonitorTransform(key.monitor, key.settings, key.source); });
}

std::size_t ChainCache::size() const
{
    const std::lock_guard lock(mutex_);
    const auto live = [](const auto& map) {
        // Expired entries may linger until the next request, so the size of the maps would be too
        // high. A chain still being built counts, since its asker holds the slot.
        return std::count_if(map.begin(), map.end(), [](const auto& entry) { return !entry.second.expired(); });
    };
    return static_cast<std::size_t>(live(printer_) + live(monitor_));
}

std::size_t ChainCache::builds() const
{
    const std::lock_guard lock(mutex_);
    return builds_;
}

} // namespace ov::jobcolour
