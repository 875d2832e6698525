// Generated kit documents of real sizes for the benchmarks: a catalogue, a wallet and an
// inventory shaped as the kit's native half sends them.
#pragma once

#include <string>

namespace bench_docs {

inline std::string catalogueText(size_t targetBytes) {
    std::string items, currencies, bundles, shop;
    for (int c = 0; c < 8; ++c) {
        if (c) currencies += ',';
        currencies += R"({"id":)" + std::to_string(c) + R"(,"name":"currency)" + std::to_string(c) +
                      R"(","initialValue":100,"type":0,"imageUrl":"https://cdn.example/c.png",)"
                      R"("displayName":"Coin","displayDescription":"Spend it","limit":99999})";
    }
    std::string text;
    for (int i = 0; text.size() < targetBytes; ++i) {
        const std::string id = std::to_string(1000 + i);
        if (i) {
            items += ',';
            bundles += ',';
            shop += ',';
        }
        items += R"({"id":)" + id + R"(,"name":"item)" + id + R"(","initialValue":0,"type":2,)"
                 R"("imageUrl":"https://cdn.example/items/)" + id + R"(.png","displayName":"Item )" + id +
                 R"(","displayDescription":"A thing to own","isGacha":)" + (i % 4 == 0 ? "true" : "false") +
                 R"(,"content":[{"id":1,"type":"ITEM","amount":2,"weight":10,"position":0,"imageUrl":"a.png"},)"
                 R"({"id":2,"type":"CURRENCY","amount":50,"weight":5,"position":1,"imageUrl":"b.png"}],)"
                 R"("properties":{"rarity":"rare","power":12.5},"limit":1,"isUnique":false})";
        bundles += R"({"id":)" + id + R"(,"name":"bundle","prices":[{"currencyId":1,"value":250}],)"
                   R"("items":[{"id":)" + id + R"(,"amount":1,"type":"ITEM"}],"imageUrl":"https://cdn.example/b.png",)"
                   R"("displayName":"Bundle","displayDescription":"Good value","properties":{"tag":"sale"}})";
        shop += R"({"name":"tab)" + id + R"(","imageEntries":[{"name":"banner","imageUrl":"t.png"}],)"
                R"("entries":[{"id":)" + id + R"(,"type":"BUNDLE","label":"Best","position":1,)"
                R"("imageEntries":[{"name":"tile","imageUrl":"e.png"}],"properties":{}}],"properties":{}})";
        if (i % 64 == 0) {
            text = R"({"currencies":[)" + currencies + R"(],"items":[)" + items + R"(],"bundles":[)" + bundles +
                   R"(],"shop":[)" + shop + "]}";
        }
    }
    return R"({"currencies":[)" + currencies + R"(],"items":[)" + items + R"(],"bundles":[)" + bundles +
           R"(],"shop":[)" + shop + "]}";
}

// A wallet of `currencies` currencies and an inventory of plain and unique items of about
// `targetBytes` together.
inline std::string walletText(int currencies) {
    std::string list;
    for (int c = 0; c < currencies; ++c) {
        if (c) list += ',';
        list += R"({"id":)" + std::to_string(c) + R"(,"name":"currency)" + std::to_string(c) +
                R"(","type":0,"currentBalance":)" + std::to_string(100 * c) +
                R"(,"delta":5,"imageUrl":"https://cdn.example/c.png","displayName":"Coin",)"
                R"("displayDescription":"Spend it","limit":99999,"overflow":0})";
    }
    return R"({"currencies":[)" + list + "]}";
}

inline std::string inventoryText(size_t targetBytes) {
    std::string items, unique;
    for (int i = 0; items.size() + unique.size() < targetBytes; ++i) {
        const std::string id = std::to_string(1000 + i);
        const std::string common =
            R"("name":"item)" + id + R"(","type":2,"amount":3,"delta":1,"imageUrl":"https://cdn.example/items/)" +
            id + R"(.png","reportingName":"it)" + id + R"(","displayName":"Item )" + id +
            R"(","displayDescription":"A thing to own","isGacha":false,)"
            R"("content":[{"id":1,"type":"ITEM","amount":2,"weight":10,"position":0,"imageUrl":"a.png"}],)"
            R"("properties":{"rarity":"rare","power":12.5},"limit":10)";
        if (i % 3) {
            if (!items.empty()) items += ',';
            items += R"({"id":)" + id + "," + common + R"(,"value":7,"isUnique":false,"overflow":0})";
        } else {
            if (!unique.empty()) unique += ',';
            unique += R"({"id":)" + id + "," + common + R"(,"isUnique":true,"uniqueId":"u-)" + id +
                      R"(","status":"ACTIVE","uniqueProperties":{"level":3,"skin":"red"}})";
        }
    }
    return R"({"items":[)" + items + R"(],"uniqueItems":[)" + unique + "]}";
}

}  // namespace bench_docs
