// Field tables of the tiered-event records, keys in read order.
#include <cmath>
#include <limits>

#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEvent.hpp"
#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEventProgress.hpp"

namespace sdk::data::tieredevents {

using ::sdk::data::field;

namespace {

// A list of tier ids: an element counts only when it is a JSON number with a whole value in
// the 32-bit range; it is not converted as an int field would be (2.9 and "17" give 0 here).
struct WholeNumberList : ::sdk::data::kinds::IntList {
    static int32_t element(const rt::json::Value& e) {
        if (!e.isNumber()) return 0;
        const double d = e.asNumber();
        if (!std::isfinite(d) || std::trunc(d) != d) return 0;
        if (d < std::numeric_limits<int32_t>::min() || d > std::numeric_limits<int32_t>::max()) return 0;
        return static_cast<int32_t>(d);
    }
    static void read(type& f, ::sdk::data::Member m, std::string_view) {
        if (!::sdk::data::isPresent(m)) return;
        std::vector<int32_t> list;
        ::sdk::data::forEachElement(*m, [&](const rt::json::Value& e) { list.push_back(element(e)); });
        f = std::move(list);
    }
};

}  // namespace

SDK_KIT_RECORD_DEFINE(TieredEvent,
                      field<&TieredEvent::id>("id"),
                      field<&TieredEvent::name>("name"),
                      field<&TieredEvent::type>("type"),
                      field<&TieredEvent::startDate>("startDate"),
                      field<&TieredEvent::endDate>("endDate"),
                      field<&TieredEvent::imageUrl>("imageUrl"),
                      field<&TieredEvent::tiers>("tiers"))

SDK_KIT_RECORD_DEFINE(TieredEventTier,
                      field<&TieredEventTier::id>("id"),
                      field<&TieredEventTier::name>("name"),
                      field<&TieredEventTier::entityId>("entityId"),
                      field<&TieredEventTier::entityType>("entityType"),
                      field<&TieredEventTier::entityTierStart>("entityTierStart"),
                      field<&TieredEventTier::entityTierEnd>("entityTierEnd"),
                      field<&TieredEventTier::imageUrl>("imageUrl"),
                      field<&TieredEventTier::rewards>("rewards"))

SDK_KIT_RECORD_DEFINE(TieredEventReward,
                      field<&TieredEventReward::id>("id"),
                      field<&TieredEventReward::imageUrl>("imageUrl"),
                      field<&TieredEventReward::type>("type"),
                      field<&TieredEventReward::amount>("amount"))

SDK_KIT_RECORD_DEFINE(TieredEventProgress,
                      field<&TieredEventProgress::tieredEventId>("tieredEventId"),
                      field<&TieredEventProgress::currentTierId>("currentTierId"),
                      field<&TieredEventProgress::previousAmount>("previousAmount"),
                      field<&TieredEventProgress::currentAmount>("currentAmount"),
                      field<&TieredEventProgress::completed>("completed"),
                      field<&TieredEventProgress::completedTiers, WholeNumberList>("completedTiers"),
                      field<&TieredEventProgress::claimableTiers, WholeNumberList>("claimableTiers"))

}  // namespace sdk::data::tieredevents
