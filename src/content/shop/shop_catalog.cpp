/*
 * Reads shop.toml into a ShopCatalog and checks it on the way, so that the shop can index its
 * lists by skin without further tests. Each section goes through ReadOffers, which holds it to an
 * exact number of items. The potato section is read twice, first for its offers and then for looks
 * and income.
 */
#include "content/shop/shop_catalog.h"

#include "content/runner/till_models.h"
#include "content/runner/tool_models.h"
#include "meta/skin_door.h"
#include "platform/core/data_file.h"
#include "shell/lists.h"

namespace spud {
namespace {

// Index of the last potato type plus one; the potato section must list exactly this many.
constexpr int kPotatoSkinCount = RVDoor::LentIndex(RVDoor::PotatoTypes::Osvanto) + 1;

// Counts the kinds of cost, so an item with both a price and videos is refused just like a later
// one with neither.
ShopOffer ReadOffer(const DataNode& item, bool isFirst) {
    ShopOffer offer{item["name"].String(), item.IntOr("price", 0, 1, 1000000), item.IntOr("videos", 0, 1, 20)};
    const int costs = (offer.price > 0 ? 1 : 0) + (offer.videos > 0 ? 1 : 0);
    if (isFirst && costs != 0) item.Fail("must begin with an item that has neither 'price' nor 'videos'");
    if (!isFirst && costs != 1) item.Fail("needs either 'price' or 'videos'");
    return offer;
}

std::vector<ShopOffer> ReadOffers(const DataNode& section, int count) {
    if (Count(section.Items()) != count) section.Fail("must list " + std::to_string(count) + " items");
    std::vector<ShopOffer> offers;
    for (const DataNode& item : section.Items()) offers.push_back(ReadOffer(item, offers.empty()));
    return offers;
}

// Potatoes skip this key check because they carry more keys; ReadPotato makes its own.
std::vector<ShopOffer> ReadTools(const DataNode& section, int count = kToolSkinCount) {
    for (const DataNode& item : section.Items()) item.AllowOnly({"name", "price", "videos"});
    return ReadOffers(section, count);
}

PotatoSkin ReadPotato(const DataNode& item) {
    // Choice yields a position in its list, so this table must keep the order of the words below:
    // "sweet" is 2 and picks kSweetPotato. The hats are cast the same way and must follow
    // PotatoHat.
    constexpr PotatoColors kKinds[] = {{},           kRedPotato,   kSweetPotato, kPurplePotato,
                                       kFrostPotato, kGoldenPotato};
    item.AllowOnly({"name", "price", "videos", "income", "kind", "hat"});
    return {item["income"].Int(1, 100),
            kKinds[item["kind"].Choice({"plain", "red", "sweet", "purple", "frost", "golden"})],
            static_cast<PotatoHat>(item["hat"].Choice({"none", "bow", "cowboy", "wizard", "halo", "crown"}))};
}

}  // namespace

ShopCatalog ShopCatalog::Load() {
    const DataNode file = DataNode::Load("shop.toml");
    file.AllowOnly({"potato", "peeler", "till", "fryer", "cutter"});
    ShopCatalog catalog;
    // Offers finds a section by its position, so swapping two of these would sell one tool under
    // another's terms.
    catalog.sections = {ReadOffers(file["potato"], kPotatoSkinCount), ReadTools(file["peeler"]),
                        ReadTools(file["till"], kTillSkinCount), ReadTools(file["fryer"]),
                        ReadTools(file["cutter"])};
    for (const DataNode& item : file["potato"].Items()) catalog.potatoes.push_back(ReadPotato(item));
    return catalog;
}

}  // namespace spud
