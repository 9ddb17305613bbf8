#pragma once

#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace spud {

class MeshRenderer;

/// The changers pick the colour that goes with a material by a word in its name.
struct NamedMaterial {
    std::string name;
    Material material;
};

/// Recolours the normal variant of something that a pad sells.
class MaterialChanger : public Component {
public:
    using Renderers = std::vector<Ref<MeshRenderer>>;

    Renderers renderers;

    virtual void Change(const NamedMaterial& material);
};

/// Its doors are red with a "Red" material, and otherwise blue.
class BarnMaterial : public MaterialChanger {
public:
    Renderers doorRenderers;
    Material redMaterial;
    Material blueMaterial;

    void Change(const NamedMaterial& material) override;
};

/// A table with its chairs. It leaves `renderers` alone.
class ChairMaterialChanger : public MaterialChanger {
public:
    Renderers tableRenderers;
    Renderers chairRenderers;
    Material redChairMaterial;
    Material blueChairMaterial;

    void Change(const NamedMaterial& material) override;
};

/// The table takes the material, and `renderers` go with it.
class DriveThruMaterialChanger : public MaterialChanger {
public:
    Ref<MeshRenderer> table;
    Material redMaterial;
    Material blueMaterial;

    void Change(const NamedMaterial& material) override;
};

/// A machine whose frame goes with the material.
class PigBurgerPackagingMaterialChanger : public MaterialChanger {
public:
    Ref<MeshRenderer> frameRenderer;
    Material redMaterial;
    Material blueMaterial;

    void Change(const NamedMaterial& material) override;
};

/// A table whose carpet is the first with a "01" material, and otherwise the second.
class PigHouseCoffeTableMaterialChanger : public MaterialChanger {
public:
    Renderers carpetRenderers;
    Material firstCarpetMaterial;
    Material secondCarpetMaterial;

    void Change(const NamedMaterial& material) override;
};

}  // namespace spud
