/*
 * Recolours a sold object by handing one material to its main renderers and choosing a matching
 * material for the secondary parts from the name. Each override decides which renderers count as
 * main, and whether the base version runs at all.
 */
#include "idle/building/material_changers.h"

#include "platform/render/mesh_renderer.h"

namespace spud {

namespace {
void Repaint(const MaterialChanger::Renderers& renderers, const Material& material) {
    for (const Ref<MeshRenderer>& renderer : renderers) renderer->material = material;
}

// Matches anywhere in the name and respects case: "01" is found in "Wood_01" and also in
// "Wood_101", while "Red" is not found in "red".
bool NameHas(const NamedMaterial& material, std::string_view word) {
    return material.name.find(word) != std::string::npos;
}

// Blue is the fallback for every name without "Red", "Green" included.
const Material& RedOrBlue(const NamedMaterial& material, const Material& red, const Material& blue) {
    return NameHas(material, "Red") ? red : blue;
}
}  // namespace

void MaterialChanger::Change(const NamedMaterial& material) { Repaint(renderers, material.material); }

void BarnMaterial::Change(const NamedMaterial& material) {
    MaterialChanger::Change(material);
    Repaint(doorRenderers, RedOrBlue(material, redMaterial, blueMaterial));
}

void ChairMaterialChanger::Change(const NamedMaterial& material) {
    Repaint(tableRenderers, material.material);
    Repaint(chairRenderers, RedOrBlue(material, redChairMaterial, blueChairMaterial));
}

void DriveThruMaterialChanger::Change(const NamedMaterial& material) {
    table->material = material.material;
    // Here `renderers` get the matching colour instead of the material itself, so the base
    // version, which would paint them with it, is not called.
    Repaint(renderers, RedOrBlue(material, redMaterial, blueMaterial));
}

void PigBurgerPackagingMaterialChanger::Change(const NamedMaterial& material) {
    frameRenderer->material = RedOrBlue(material, redMaterial, blueMaterial);
    MaterialChanger::Change(material);
}

void PigHouseCoffeTableMaterialChanger::Change(const NamedMaterial& material) {
    MaterialChanger::Change(material);
    Repaint(carpetRenderers, NameHas(material, "01") ? firstCarpetMaterial : secondCarpetMaterial);
}

}  // namespace spud
