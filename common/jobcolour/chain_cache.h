// The transforms that pictures share: one for each set of profiles and settings, built once however many ask for it
// at the same time, and kept only while some holder has it. Keys are values, profiles compared by their bytes, so two
// profiles of one file name or two settings that tone differently never share a transform.
#pragma once

#include "imaging/print_chain.h"

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace ov::jobcolour {

/// From a picture's samples to the printer's.
struct PrinterChainKey {
    imaging::SourceColour source;
    /// Nothing without a printer profile.
    std::optional<imaging::ChainSettings> settings;

    bool operator==(const PrinterChainKey&) const = default;
};

/// From the printer's values (or a PDF page's proofer values) to a monitor.
struct MonitorChainKey {
    imaging::Profile monitor;
    imaging::ChainSettings settings;
    imaging::MonitorSource source = imaging::MonitorSource::Printer;

    bool operator==(const MonitorChainKey&) const = default;
};

struct ChainKeyHash {
    std::size_t operator()(const PrinterChainKey& key) const;
    std::size_t operator()(const MonitorChainKey& key) const;
};

/// Safe for any number of threads. The mutex guards the map alone: transforms are built outside it, and a second
/// asker of a key that is being built waits for that build rather than making its own.
class ChainCache {
public:
    using PrinterChain = std::shared_ptr<const imaging::PrintChain>;
    using MonitorChain = std::shared_ptr<const imaging::Transform>;

    /// Throws ImagingError, as the builders do; a failed build leaves nothing behind, so the next asker tries again.
    PrinterChain printer_chain(const PrinterChainKey& key);
    MonitorChain monitor_chain(const MonitorChainKey& key);

    /// The chains that some holder still has.
    std::size_t size() const;
    /// How many times a chain was built, for the tests of sharing.
    std::size_t builds() const;

private:
    template <class Value>
    struct Slot {
        std::mutex building;
        std::optional<Value> value;
    };
    template <class Key, class Value>
    using Map = std::unordered_map<Key, std::weak_ptr<Slot<Value>>, ChainKeyHash>;

    template <class Key, class Value>
    std::shared_ptr<const Value> find_or_build(Map<Key, Value>& map, const Key& key,
                                               const std::function<Value()>& build);

    mutable std::mutex mutex_;
    Map<PrinterChainKey, imaging::PrintChain> printer_;
    Map<MonitorChainKey, imaging::Transform> monitor_;
    std::size_t builds_ = 0;
};

} // namespace ov::jobcolour
