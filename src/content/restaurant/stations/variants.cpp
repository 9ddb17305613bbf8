/*
 * Gives a station a plain and a premium set of models, and fills in the panel on which the buyer
 * picks one of two colours or the premium set. WithVariants has to run before the station is
 * built, as it makes the two holders that the builder fills. The Offer functions run after the
 * build, because they find renderers by object name and read the seats of the finished table. Each
 * puts a material changer on the normal holder and completes the premium one before the portraits
 * are taken.
 */
#include "content/restaurant/stations/variants.h"

#include "content/art/effects.h"
#include "content/art/model.h"
#include "content/restaurant/restaurant_cameras.h"
#include "content/restaurant/stations/premium_models.h"
#include "content/ui/flourishes.h"
#include "idle/building/buy_new_thing.h"
#include "idle/building/buy_new_thing_with_selection.h"
#include "idle/customers/table.h"
#include "platform/render/portraits.h"
#include "platform/render/sprite_atlas.h"

namespace spud {
namespace {

using namespace palette;

Material Glossy(Color color, Color accent) { return {.color = color, .accent = accent, .gloss = 0.5f}; }
Material Cloth(Color color) { return {.color = color, .gloss = 0}; }

// The area is already switched off while stations are built, so inactive renderers must be
// included or nothing would be found. A name that matches nothing gives an empty list.
MaterialChanger::Renderers RenderersNamed(const Object& parent, std::string_view name) {
    MaterialChanger::Renderers renderers = parent.GetAllInChildren<MeshRenderer>(Inactive::Include);
    std::erase_if(renderers,
                  [name](const Ref<MeshRenderer>& renderer) { return renderer->Owner().name != name; });
    return renderers;
}

/// Closer than a pad's own shot, and aimed short of the station, which so stands above the panel.
Object& AddSelectionCamera(const Station& station, const RestaurantParts& parts) {
    Object& focus = station.pad.Owner().AddChild("Selection");
    focus.SetPosition(station.root.Position() - kForward * 1.9f);
    Object& camera = AddCloseUp(parts, focus);
    // Shortening the offset brings the camera nearer along the same line, so the viewing angle
    // stays as it was.
    camera.SetLocalPosition(camera.LocalPosition() * 0.72f);
    return camera;
}

void AddGlitter(Object& premium) {
    ParticleSettings glitter = effects::Sparkle();
    // Turns the effect from a single burst into a slow stream that starts whenever the premium set
    // is shown.
    glitter.burst = 0;
    glitter.rate = 2;
    glitter.loop = glitter.playWhenEnabled = true;
    glitter.box = {3, 1.2f, 2};
    glitter.speed = {0.1f, 0.4f};
    glitter.size = {0.25f, 0.4f};
    AddEffect(premium, "Glitter", glitter, kUp * 1.8f);
}

// Needs both holders furnished and a MaterialChanger on the normal one. The portraits are taken by
// really repainting the normal set, which is left wearing the second material.
void Offer(const Station& station, NamedMaterial first, NamedMaterial second) {
    const std::string& pad = station.pad.Owner().name;
    const PortraitFraming framing{.viewAngles = {30, -24, 0}, .zoom = 1.04f};
    const auto painted = [&](const NamedMaterial& material) {
        station.normal->Get<MaterialChanger>()->Change(material);
        return PortraitOf(pad + material.name, PartsOf(*station.normal), framing);
    };
    BuyNewThingWithSelection& selection = *station.pad.Owner().Get<BuyNewThingWithSelection>();
    selection.option1Sprite = painted(first);
    selection.option2Sprite = painted(second);
    selection.optionPremiumSprite = PortraitOf(pad + "Premium", PartsOf(*station.premium), framing);
    // Moved only now, as the portraits above still read the names and materials.
    selection.normalMaterial1 = std::move(first);
    selection.normalMaterial2 = std::move(second);
}

/// A marble table, with a throne in the place of each chair.
void FurnishPremiumTable(const Station& station, MeshRef floor, const Material& paint) {
    Object& premium = *station.premium;
    AddModel(premium, "Floor", std::move(floor), kUp * 0.03f, Cloth(paint.color))
        .Get<MeshRenderer>()
        ->castsShadow = false;
    AddModel(premium, "Model", MarbleTableModel(), Vec3{0}, paint);
    // The seats come from the Table on the root, so the table must have been built. Their local
    // positions fit here because the premium holder stands at the root's own place under the same
    // parent.
    for (const Ref<Object>& seat : station.root.Get<Table>()->seats)
        AddModel(premium, "Throne", ThroneModel(), seat->LocalPosition(), paint)
            .SetLocalRotation(seat->Rotation());
}

}  // namespace

// The caller must go on with the returned Station, since the argument is a copy and only the
// result knows the holders. They are made beside the root and not under it, so popping in scales
// the models but never the working points and colliders.
Station WithVariants(Station station, const RestaurantParts& parts) {
    Object& area = *station.pad.newArea;
    station.normal = area.AddChild("Normal", station.root.LocalPosition());
    station.premium = area.AddChild("Premium", station.root.LocalPosition());
    station.normal->Add<PopIn>();
    station.premium->Add<PopIn>();
    AddGlitter(*station.premium);

    auto& selection = station.pad.Owner().Add<BuyNewThingWithSelection>();
    selection.normalObject = station.normal;
    selection.premiumObject = station.premium;
    selection.openWhenSelectionActive = station.root;
    selection.camera = AddSelectionCamera(station, parts);
    selection.adPlacement = "Premium" + station.pad.Owner().name;
    selection.premiumBackgroundImage = SpriteNamed("sunburst");
    selection.premiumDescriptionImage = SpriteNamed("panel");
    selection.premiumButtonImage = SpriteNamed("button_face");
    selection.premiumIcon = SpriteNamed("crown");
    return station;
}

void OfferFryerVariants(const Station& station) {
    auto& changer = station.normal->Add<PigBurgerPackagingMaterialChanger>();
    changer.renderers = RenderersNamed(*station.normal, "Vat");
    // Needs at least one "Shelf" in the normal set, as at(0) throws on an empty list.
    changer.frameRenderer = RenderersNamed(*station.normal, "Shelf").at(0);
    changer.redMaterial = Glossy(kRed, kCream);
    changer.blueMaterial = Glossy(kNavy, kCream);
    Offer(station, {"FryerRed", Glossy(kRed, kCream)}, {"FryerBlue", Glossy(kBlue, kGlass)});
}

void OfferTableVariants(const Station& station) {
    auto& changer = station.normal->Add<ChairMaterialChanger>();
    // The search stays within the normal set, so the premium table, which is also named "Model",
    // keeps its own paint.
    changer.tableRenderers = RenderersNamed(*station.normal, "Model");
    changer.chairRenderers = RenderersNamed(*station.normal, "ChairModel");
    changer.redChairMaterial = kIndoorTableLook.chairs;
    changer.blueChairMaterial = Glossy(kBlue, kSteel);
    FurnishPremiumTable(station, RoyalCarpetModel(), Glossy(kPurple, kGold));
    Offer(station, {"ClothRed", kIndoorTableLook.table}, {"ClothBlue", Glossy(kBlue, kWhite)});
}

void OfferGardenTableVariants(const Station& station) {
    auto& changer = station.normal->Add<PigHouseCoffeTableMaterialChanger>();
    changer.renderers = RenderersNamed(*station.normal, "Model");
    changer.carpetRenderers = RenderersNamed(*station.normal, "Rug");
    changer.firstCarpetMaterial = Cloth(kGardenTableLook.rug);
    changer.secondCarpetMaterial = Cloth(kGem);
    FurnishPremiumTable(station, FlowerLawnModel(), Glossy(kPink, kWhite));
    // Added before Offer, so that the arch is in the premium portrait too.
    AddModel(*station.premium, "Arch", RoseArchModel(), kForward * 0.75f);
    Offer(station, {"Picnic01", kGardenTableLook.table}, {"Picnic02", Glossy(kPurple, kWhite)});
}

}  // namespace spud
